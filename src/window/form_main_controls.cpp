// Building the main window's controls: their places in the layout, their names, captions,
// focus policies and tab order, and the keyboard commands that have no control of their own.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "code_kind.h"
#include "focus_cycle.h"
#include "form_arbeitsblaetter.h"
#include "form_block.h"
#include "form_main.h"
#include "form_main_accessibility.h"
#include "form_main_events.h"
#include "form_main_view.h"
#include "form_rechenweg.h"
#include "input_hint.h"
#include "mark_colours.h"
#include "mark_legend.h"
#include "text_box.h"
#include "window_layout.h"
#include "window_zoom.h"
#include "zoom_steps.h"

namespace korvalin {

namespace {

const QString WindowTitle = QStringLiteral(
    "Korvalin (Wortl\u00e4nge: 4 (8) - Korrekturl\u00e4nge: 2 (4 )- Fehlerkorrektur: 0-1 (0-2) "
    "pro Wort)");

// A label that sizes itself to its text from its top left corner, as the layout's labels do;
// the given size is the one the layout was drawn with.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
  auto* label = Place(new QLabel(text, parent), left, top, width, height);
  FitToText(label);
  return label;
}

// Puts every control at its place of the layout, with its caption, on `client`.
void PlaceControls(TFormMain& form, QWidget* client) {
  const auto memo = [client](int left, int top) {
    return Place(new TTextBox(client), left, top, 185, 241);
  };
  form.MemoEingabe = memo(16, 40);
  form.LabelEingabe = MakeLabel(client, QStringLiteral("Eingabe"), 16, 24, 39, 13);
  form.BitBtnLoeschen = Place(new QPushButton(QStringLiteral("Loeschen"), client), 128, 8, 75, 25);
  form.LabelRSC = MakeLabel(client, QStringLiteral("Codierung"), 216, 24, 48, 13);
  form.MemoInterLeaving = memo(408, 40);
  form.LabelInterleaving = MakeLabel(client, QStringLiteral("Interleaving"), 408, 24, 55, 13);
  form.MemoReInterleaving = memo(216, 312);
  form.LabelReInterleaving = MakeLabel(client, QStringLiteral("Re-Interleaving"), 216, 296, 72, 13);
  form.MemoAusgabe = memo(16, 312);
  form.LabelAusgabe = MakeLabel(client, QStringLiteral("Ausgabe"), 16, 296, 42, 13);
  form.BitBtnOk = Place(new QPushButton(QStringLiteral("Codieren"), client), 416, 312, 129, 25);
  form.LabelHinweis = MakeLabel(
      client,
      QStringLiteral("<-- Hier k\u00f6nnen Fehler durch Ersetzen von Buchstaben eingebaut werden"),
      600, 40, 110, 52);
  form.LabelHinweis->setWordWrap(true);
  form.LabelHinweis->setGeometry(600, 40, 110, 52);
  form.LabelHinweis->hide();
  // In the free row under the input box, which runs on under the next two boxes.
  form.LabelEingabeHinweis = Place(new QLabel(client), 16, 281, 577, 15);
  form.LabelEingabeHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Dark blue sets it apart from the captions around it.
  QPalette hint_colours = form.LabelEingabeHinweis->palette();
  hint_colours.setColor(QPalette::WindowText, QColor(0x1A, 0x3A, 0x8C));
  form.LabelEingabeHinweis->setPalette(hint_colours);
  form.LabelEingabeHinweis->hide();
  form.MemoRSC = memo(216, 40);
  form.GroupBox = Place(new QGroupBox(client), 440, 376, 185, 105);
  const auto code_name = [](TCodeKind kind) {
    const std::u32string_view name = ShapeOf(kind).Name;
    return QString::fromUcs4(name.data(), static_cast<qsizetype>(name.size()));
  };
  form.RadioButton1 =
      Place(new QRadioButton(code_name(TCodeKind::SingleError), form.GroupBox), 24, 24, 113, 17);
  form.RadioButton2 =
      Place(new QRadioButton(code_name(TCodeKind::DoubleError), form.GroupBox), 24, 56, 113, 17);
  form.RadioButton2->setChecked(true);
  // Of the two radio buttons only the checked one is a tab stop; arrows move between them.
  for (QRadioButton* button : {form.RadioButton1, form.RadioButton2}) {
    QObject::connect(button, &QRadioButton::toggled, button, [button](bool checked) {
      button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
  }
  form.RadioButton1->setFocusPolicy(Qt::ClickFocus);
  form.Edit = Place(new QLineEdit(client), 16, 576, 689, 21);
  form.Legende = Place(new TTextBox(client), 600, 184, 124, 96);
  ShowMarkLegend(*form.Legende);
  form.Edit->setReadOnly(true);
  form.Edit->setContextMenuPolicy(Qt::NoContextMenu);
}

// Tests and accessibility tools find the controls by these names.
void NameControls(TFormMain& form) {
  const std::pair<QObject*, const char*> names[] = {
      {form.Hilfe, "Hilfe"},
      {form.Info, "Info"},
      {form.Beenden, "Beenden"},
      {form.MemoEingabe, "MemoEingabe"},
      {form.LabelEingabe, "LabelEingabe"},
      {form.BitBtnLoeschen, "BitBtnLoeschen"},
      {form.LabelRSC, "LabelRSC"},
      {form.MemoInterLeaving, "MemoInterLeaving"},
      {form.LabelInterleaving, "LabelInterleaving"},
      {form.MemoReInterleaving, "MemoReInterleaving"},
      {form.LabelReInterleaving, "LabelReInterleaving"},
      {form.MemoAusgabe, "MemoAusgabe"},
      {form.LabelAusgabe, "LabelAusgabe"},
      {form.BitBtnOk, "BitBtnOk"},
      {form.LabelHinweis, "LabelHinweis"},
      {form.LabelEingabeHinweis, "LabelEingabeHinweis"},
      {form.MemoRSC, "MemoRSC"},
      {form.GroupBox, "GroupBox"},
      {form.RadioButton1, "RadioButton1"},
      {form.RadioButton2, "RadioButton2"},
      {form.Edit, "Edit"},
      {form.Legende, "Legende"},
  };
  for (const auto& [object, name] : names)
    object->setObjectName(QLatin1String(name));
}

// The display boxes are read-only; the few tab stops and the tab order, which F6 follows too.
void SetFocusOrder(TFormMain& form) {
  for (TTextBox* box :
       {form.MemoRSC, form.MemoInterLeaving, form.MemoReInterleaving, form.MemoAusgabe}) {
    box->setReadOnly(true);
    KeepCaretKeys(*box);
  }
  // Everything but the checked radio button takes the focus by click only.
  for (QWidget* widget :
       std::initializer_list<QWidget*>{form.BitBtnOk, form.BitBtnLoeschen, form.Edit}) {
    widget->setFocusPolicy(Qt::ClickFocus);
  }
  QWidget::setTabOrder(form.MemoEingabe, form.BitBtnOk);
  QWidget::setTabOrder(form.BitBtnOk, form.MemoInterLeaving);
  QWidget::setTabOrder(form.MemoInterLeaving, form.MemoReInterleaving);
  QWidget::setTabOrder(form.MemoReInterleaving, form.MemoAusgabe);
  QWidget::setTabOrder(form.MemoAusgabe, form.BitBtnLoeschen);
  QWidget::setTabOrder(form.BitBtnLoeschen, form.MemoRSC);
  QWidget::setTabOrder(form.MemoRSC, form.RadioButton1);
  QWidget::setTabOrder(form.RadioButton1, form.RadioButton2);
  QWidget::setTabOrder(form.RadioButton2, form.Edit);
}

// An action of the form's window that `keys` trigger wherever the focus is in it; `name` and
// `text` name it for tests and screen readers where it has a name.
template <typename Slot>
QAction* AddCommand(TFormMain& form, const QList<QKeySequence>& keys, Slot slot,
                    const char* name = nullptr, const QString& text = {}) {
  auto* action = new QAction(text, &form);
  if (name != nullptr) action->setObjectName(QLatin1String(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &form, slot);
  form.addAction(action);
  return action;
}

}  // namespace

void TFormMain::CreateControls() {
  setWindowTitle(WindowTitle);
  setFont(WindowFont());

  Hilfe = menuBar()->addAction(QStringLiteral("&Hilfe"), this, &TFormMain::HilfeClick);
  Info = menuBar()->addAction(QStringLiteral("&Info"), this, &TFormMain::InfoClick);
  Beenden = menuBar()->addAction(QStringLiteral("&Beenden"), this, &TFormMain::BeendenClick);
  Rechenweg = AddCommand(*this, {QKeySequence(Qt::Key_F2)}, &TFormMain::RechenwegClick, "Rechenweg",
                         QStringLiteral("Rechenweg"));
  // A window of its own rather than a child of this one: beside a million characters in the
  // text boxes, a child window's first showing took 90 ms, an own window's 40 ms.
  RechenwegWindow_ = std::make_unique<TFormRechenweg>(Pipeline_, Dialogs_);
  FormRechenweg = RechenwegWindow_.get();
  RechenwegFont_ = FormRechenweg->font();
  Arbeitsblaetter = AddCommand(*this, {QKeySequence(Qt::Key_F8)}, &TFormMain::ArbeitsblaetterClick,
                               "Arbeitsblaetter", QStringLiteral("Arbeitsbl\u00e4tter"));
  ArbeitsblaetterWindow_ = std::make_unique<TFormArbeitsblaetter>(Dialogs_, nullptr);
  FormArbeitsblaetter = ArbeitsblaetterWindow_.get();
  ArbeitsblaetterFont_ = FormArbeitsblaetter->font();
  connect(FormRechenweg, &TFormRechenweg::ArbeitsblaetterRequested, this,
          &TFormMain::ArbeitsblaetterClick);
  Blockansicht = AddCommand(*this, {QKeySequence(Qt::Key_F3)}, &TFormMain::BlockansichtClick,
                            "Blockansicht", QStringLiteral("Blockansicht"));
  BlockWindow_ = std::make_unique<TFormBlock>(Pipeline_);
  FormBlock = BlockWindow_.get();

  auto* client = new QWidget(this);
  setCentralWidget(client);
  PlaceControls(*this, client);
  NameControls(*this);
  SetFocusOrder(*this);

  InputHint_ = std::make_unique<TInputHint>(*LabelEingabeHinweis, *MemoEingabe);
  View_ = std::make_unique<TFormMainView>(*this, *InputHint_);
  Events_ = std::make_unique<TFormMainEvents>(
      *this, Dialogs_, *View_, *InputHint_, [this](bool forward) { focusNextPrevChild(forward); });
  connect(BitBtnOk, &QPushButton::clicked, this, &TFormMain::BitBtnOkClick);
  connect(BitBtnLoeschen, &QPushButton::clicked, this, &TFormMain::BitBtnLoeschenClick);
  connect(RadioButton1, &QRadioButton::clicked, this, &TFormMain::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TFormMain::RadioButton2Click);

  move(123, 185);
  resize(728, 664);
  NameControlsForScreenReaders(*this);
  CreateKeyboardCommands();
  Zoom_ = std::make_unique<TWindowZoom>(*this, *client);
}

void TFormMain::CreateKeyboardCommands() {
  // Ctrl++ on a German keyboard; Ctrl+= where "+" needs Shift.
  // Ctrl++ goes no further than the largest step at which the window fits the screen.
  ZoomIn = AddCommand(
      *this, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      [this] {
        const int next = ZoomedIn(ZoomPercent());
        if (next > ZoomPercent() && next <= LargestFittingStep()) SetZoomPercent(next);
      });
  ZoomOut = AddCommand(*this, {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                       [this] { SetZoomPercent(ZoomedOut(ZoomPercent())); });
  ZoomReset =
      AddCommand(*this, {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { SetZoomPercent(100); });
  Praesentation = AddCommand(
      *this, {QKeySequence(Qt::Key_F4)}, [this] { SetPresentationZoom(); }, "Praesentation",
      QStringLiteral("Pr\u00e4sentation"));
  Projektorfarben = AddCommand(
      *this, {QKeySequence(Qt::Key_F7)},
      [this] {
        SetMarkPalette(CurrentMarkPalette() == TMarkPalette::Projector ? TMarkPalette::Normal
                                                                       : TMarkPalette::Projector);
      },
      "Projektorfarben", QStringLiteral("Projektorfarben"));
  Projektorfarben->setCheckable(true);
  Projektorfarben->setChecked(CurrentMarkPalette() == TMarkPalette::Projector);
  NextStep = AddCommand(
      *this, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
      [this] { BitBtnOk->click(); });
  // F6 follows the tab order, with every control in it; of the radio buttons the checked one,
  // as Tab reaches it.
  const TFocusCycleKeys cycle = AddFocusCycleKeys(*this, [this]() -> std::vector<QWidget*> {
    QRadioButton* checked_mode = RadioButton1->isChecked() ? RadioButton1 : RadioButton2;
    return {MemoEingabe, BitBtnOk,       MemoInterLeaving, MemoReInterleaving,
            MemoAusgabe, BitBtnLoeschen, MemoRSC,          checked_mode,
            Edit};
  });
  NextControl = cycle.Next;
  PreviousControl = cycle.Previous;
}

}  // namespace korvalin
