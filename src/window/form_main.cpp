#include "form_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <utility>

#include "dialogs.h"
#include "form_rechenweg.h"
#include "input_rules.h"
#include "key_stroke.h"
#include "mark_colours.h"
#include "repair_marks.h"
#include "shell.h"
#include "text_box.h"
#include "walkthrough.h"
#include "window_layout.h"

namespace korvalin {

namespace {

const QString WindowTitle = QStringLiteral(
    "Korvalin (Wortl\u00e4nge: 4 (8) - Korrekturl\u00e4nge: 2 (4 )- Fehlerkorrektur: 0-1 (0-2) "
    "pro Wort)");

QString ToQString(const std::u32string& text) {
  return QString::fromStdU32String(text);
}

QString LegendText() {
  const auto row = [](TMarkKind kind, const QString& meaning) {
    return QStringLiteral(
               "<tr><td style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</td>"
               "<td>&nbsp;%2</td></tr>")
        .arg(MarkColour(kind).name(), meaning);
  };
  return QStringLiteral("<table cellspacing=\"2\" cellpadding=\"0\">") +
         row(TMarkKind::Damaged, QStringLiteral("\u00fcberschrieben")) +
         row(TMarkKind::Corrected, QStringLiteral("korrigiert")) +
         row(TMarkKind::Uncorrectable, QStringLiteral("nicht korrigierbar")) +
         row(TMarkKind::WrongOutput, QStringLiteral("falsch ausgegeben")) +
         row(TMarkKind::WordStripe, QStringLiteral("jedes 2. Codewort")) +
         QStringLiteral("</table>");
}

// A label that sizes itself to its text from its top left corner, as the layout's labels do;
// the given size is the one the layout was drawn with.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
  auto* label = Place(new QLabel(text, parent), left, top, width, height);
  FitToText(label);
  return label;
}

}  // namespace

TFormMain::TFormMain(TDialogs& dialogs, TShell& shell, QWidget* parent)
    : QMainWindow(parent), Dialogs_(dialogs), Shell_(shell) {
  CreateControls();
  FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::CreateControls() {
  setWindowTitle(WindowTitle);
  setFont(WindowFont());

  Hilfe = menuBar()->addAction(QStringLiteral("&Hilfe"), this, &TFormMain::HilfeClick);
  Info = menuBar()->addAction(QStringLiteral("&Info"), this, &TFormMain::InfoClick);
  Beenden = menuBar()->addAction(QStringLiteral("&Beenden"), this, &TFormMain::BeendenClick);
  Rechenweg = new QAction(QStringLiteral("Rechenweg"), this);
  Rechenweg->setObjectName(QStringLiteral("Rechenweg"));
  Rechenweg->setShortcut(Qt::Key_F2);
  addAction(Rechenweg);
  connect(Rechenweg, &QAction::triggered, this, &TFormMain::RechenwegClick);
  // A window of its own rather than a child of this one: beside a million characters in the
  // text boxes, a child window's first showing took 90 ms, an own window's 40 ms.
  RechenwegWindow_ = std::make_unique<TFormRechenweg>(Pipeline_, Dialogs_);
  FormRechenweg = RechenwegWindow_.get();

  auto* client = new QWidget(this);
  setCentralWidget(client);
  const auto memo = [client](int left, int top) {
    return Place(new TTextBox(client), left, top, 185, 241);
  };
  MemoEingabe = memo(16, 40);
  LabelEingabe = MakeLabel(client, QStringLiteral("Eingabe"), 16, 24, 39, 13);
  BitBtnLoeschen = Place(new QPushButton(QStringLiteral("Loeschen"), client), 128, 8, 75, 25);
  LabelRSC = MakeLabel(client, QStringLiteral("Codierung"), 216, 24, 48, 13);
  MemoInterLeaving = memo(408, 40);
  LabelInterleaving = MakeLabel(client, QStringLiteral("Interleaving"), 408, 24, 55, 13);
  MemoReInterleaving = memo(216, 312);
  LabelReInterleaving = MakeLabel(client, QStringLiteral("Re-Interleaving"), 216, 296, 72, 13);
  MemoAusgabe = memo(16, 312);
  LabelAusgabe = MakeLabel(client, QStringLiteral("Ausgabe"), 16, 296, 42, 13);
  BitBtnOk = Place(new QPushButton(QStringLiteral("Codieren"), client), 416, 312, 129, 25);
  LabelHinweis = MakeLabel(
      client,
      QStringLiteral("<-- Hier k\u00f6nnen Fehler durch Ersetzen von Buchstaben eingebaut werden"),
      600, 40, 110, 52);
  LabelHinweis->setWordWrap(true);
  LabelHinweis->setGeometry(600, 40, 110, 52);
  LabelHinweis->hide();
  MemoRSC = memo(216, 40);
  GroupBox = Place(new QGroupBox(client), 440, 376, 185, 105);
  RadioButton1 =
      Place(new QRadioButton(QStringLiteral("1-Fehler-Korrektur"), GroupBox), 24, 24, 113, 17);
  RadioButton2 =
      Place(new QRadioButton(QStringLiteral("2-Fehler-Korrektur"), GroupBox), 24, 56, 113, 17);
  RadioButton2->setChecked(true);
  // Of the two radio buttons only the checked one is a tab stop; arrows move between them.
  for (QRadioButton* button : {RadioButton1, RadioButton2}) {
    connect(button, &QRadioButton::toggled, button, [button](bool checked) {
      button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
  }
  RadioButton1->setFocusPolicy(Qt::ClickFocus);
  Edit = Place(new QLineEdit(client), 16, 576, 689, 21);
  LabelLegende = Place(new QLabel(LegendText(), client), 600, 184, 112, 96);
  LabelLegende->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Edit->setReadOnly(true);
  Edit->setContextMenuPolicy(Qt::NoContextMenu);

  // Tests and accessibility tools find the controls by these names.
  const std::pair<QObject*, const char*> names[] = {
      {Hilfe, "Hilfe"},
      {Info, "Info"},
      {Beenden, "Beenden"},
      {MemoEingabe, "MemoEingabe"},
      {LabelEingabe, "LabelEingabe"},
      {BitBtnLoeschen, "BitBtnLoeschen"},
      {LabelRSC, "LabelRSC"},
      {MemoInterLeaving, "MemoInterLeaving"},
      {LabelInterleaving, "LabelInterleaving"},
      {MemoReInterleaving, "MemoReInterleaving"},
      {LabelReInterleaving, "LabelReInterleaving"},
      {MemoAusgabe, "MemoAusgabe"},
      {LabelAusgabe, "LabelAusgabe"},
      {BitBtnOk, "BitBtnOk"},
      {LabelHinweis, "LabelHinweis"},
      {MemoRSC, "MemoRSC"},
      {GroupBox, "GroupBox"},
      {RadioButton1, "RadioButton1"},
      {RadioButton2, "RadioButton2"},
      {Edit, "Edit"},
      {LabelLegende, "LabelLegende"},
  };
  for (const auto& [object, name] : names)
    object->setObjectName(QLatin1String(name));

  for (TTextBox* box : {MemoRSC, MemoInterLeaving, MemoReInterleaving, MemoAusgabe}) {
    box->setReadOnly(true);
  }
  // Everything but the checked radio button takes the focus by click only.
  for (QWidget* widget : std::initializer_list<QWidget*>{BitBtnOk, BitBtnLoeschen, Edit}) {
    widget->setFocusPolicy(Qt::ClickFocus);
  }
  QWidget::setTabOrder(MemoEingabe, BitBtnOk);
  QWidget::setTabOrder(BitBtnOk, MemoInterLeaving);
  QWidget::setTabOrder(MemoInterLeaving, MemoReInterleaving);
  QWidget::setTabOrder(MemoReInterleaving, MemoAusgabe);
  QWidget::setTabOrder(MemoAusgabe, BitBtnLoeschen);
  QWidget::setTabOrder(BitBtnLoeschen, MemoRSC);
  QWidget::setTabOrder(MemoRSC, RadioButton1);
  QWidget::setTabOrder(RadioButton1, RadioButton2);
  QWidget::setTabOrder(RadioButton2, Edit);

  for (TTextBox* box : {MemoEingabe, MemoRSC, MemoInterLeaving, MemoReInterleaving, MemoAusgabe}) {
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
  }
  // Overtyped characters are marked while the user types.
  connect(MemoInterLeaving, &QPlainTextEdit::textChanged, this, [this] {
    if (!Pipeline_.InterleavedEditable()) return;
    MemoInterLeaving->SetMarks(ComputeInterleavedMarks(Pipeline_, MemoInterLeaving->Text()));
  });
  // Qt moves the focus to a text box on any button's press before the press reaches the
  // event filter; a right-button press must leave it where it was, so the filter needs to know
  // where that was.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (now != nullptr && now == MouseFocusedBox_) FocusBeforeMouse_ = old;
  });
  connect(BitBtnOk, &QPushButton::clicked, this, &TFormMain::BitBtnOkClick);
  connect(BitBtnLoeschen, &QPushButton::clicked, this, &TFormMain::BitBtnLoeschenClick);
  connect(RadioButton1, &QRadioButton::clicked, this, &TFormMain::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TFormMain::RadioButton2Click);

  move(123, 185);
  resize(728, 664);
}

void TFormMain::FormCreate() {
  qApp->setProperty(HelpFileNameProperty, QStringLiteral("Korvalin.chm"));
}

void TFormMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!Shown_) {
    Shown_ = true;
    FormShow();
  }
}

void TFormMain::FormShow() {
  Pipeline_.Start(!RadioButton1->isChecked());
  ApplyWindowState();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program, also while the about box is open.
  event->accept();
  QApplication::quit();
}

void TFormMain::ApplyWindowState() {
  MemoRSC->SetText(ToQString(Pipeline_.CodeText()));
  MemoInterLeaving->SetText(ToQString(Pipeline_.InterleavedText()));
  MemoReInterleaving->SetText(ToQString(Pipeline_.DeinterleavedText()));
  MemoAusgabe->SetText(ToQString(Pipeline_.OutputText()));
  Edit->setText(ToQString(Pipeline_.StatusLine()));
  BitBtnOk->setText(ToQString(Pipeline_.ButtonCaption()));
  LabelHinweis->setVisible(Pipeline_.HintVisible());
  MemoInterLeaving->setReadOnly(!Pipeline_.InterleavedEditable());
  MemoInterLeaving->SetOvertypeOnly(Pipeline_.InterleavedEditable());
  GroupBox->setEnabled(Pipeline_.ModeGroupEnabled());
  ApplyRepairMarks();
  if (FormRechenweg->isVisible()) FormRechenweg->Refresh();
  switch (Pipeline_.FocusTarget()) {
    case TFocusTarget::ftInput:
      MemoEingabe->setFocus();
      break;
    case TFocusTarget::ftInterleaved:
      MemoInterLeaving->setFocus();
      break;
    case TFocusTarget::ftNone:
      break;
  }
}

void TFormMain::ApplyRepairMarks() {
  const TRepairMarks marks = ComputeRepairMarks(Pipeline_, MemoInterLeaving->Text());
  MemoRSC->SetMarks(marks.Code);
  MemoInterLeaving->SetMarks(marks.Interleaved);
  MemoReInterleaving->SetMarks(marks.Deinterleaved);
  MemoAusgabe->SetMarks(marks.Output);
}

bool TFormMain::ShowCodeWordToolTip(TTextBox* box, const QHelpEvent& event) {
  const std::optional<std::size_t> index = box->CharacterAt(event.pos());
  if (!index) {
    QToolTip::hideText();
    return true;
  }
  QToolTip::showText(event.globalPos(),
                     ToQString(DescribeCodeWord(Pipeline_, Pipeline_.CodeWordOf(*index))) +
                         QStringLiteral("\nRechenweg: Doppelklick oder F2"),
                     box);
  return true;
}

bool TFormMain::OpenRechenwegAt(TTextBox* box, const QPoint& point) {
  const std::optional<std::size_t> index = box->CharacterAt(point);
  if (!index) return false;
  FormRechenweg->ShowWord(box == MemoRSC ? TWalkKind::Encoding : TWalkKind::Decoding,
                          Pipeline_.CodeWordOf(*index));
  return true;
}

// The word at the caret of the code word box or the de-interleaved box, else the first word.
void TFormMain::RechenwegClick() {
  QWidget* focus = QApplication::focusWidget();
  for (TTextBox* box : {MemoRSC, MemoReInterleaving}) {
    if (focus != box) continue;
    const TWalkKind kind = box == MemoRSC ? TWalkKind::Encoding : TWalkKind::Decoding;
    if (WalkableWords(Pipeline_, kind) == 0) break;
    const std::size_t caret = box->CharacterIndexAt(box->textCursor().position());
    FormRechenweg->ShowWord(kind, Pipeline_.CodeWordOf(caret));
    return;
  }
  FormRechenweg->ShowWord(PreferredWalkKind(Pipeline_), 0);
}

void TFormMain::KeepFocusAwayFrom(TTextBox* box) {
  QWidget* before = FocusBeforeMouse_;
  if (before != nullptr && before->window() == window()) {
    before->setFocus(Qt::OtherFocusReason);
  } else {
    box->clearFocus();
  }
}

void TFormMain::BitBtnOkClick() {
  Pipeline_.SetInputText(MemoEingabe->Text());
  Pipeline_.SetInterleavedText(MemoInterLeaving->Text());
  const std::u32string refusal = Pipeline_.Step();
  if (!refusal.empty()) {
    Dialogs_.ShowError(ToQString(refusal));
    return;
  }
  ApplyWindowState();
}

void TFormMain::BitBtnLoeschenClick() {
  MemoEingabe->clear();
}

void TFormMain::RadioButton1Click() {
  Pipeline_.SetTwoErrorMode(false);
}

void TFormMain::RadioButton2Click() {
  Pipeline_.SetTwoErrorMode(true);
}

void TFormMain::HilfeClick() {
  const QString help_file = qApp->property(HelpFileNameProperty).toString();
  if (QFileInfo(help_file).isFile()) {
    Shell_.Open(help_file, TShowMode::Normal);
  } else {
    Dialogs_.ShowInformation(QStringLiteral("Die Hilfedatei ") + help_file +
                             QStringLiteral(" ist nicht vorhanden"));
  }
}

void TFormMain::InfoClick() {
  if (AboutBox_ != nullptr && !AboutBox_->isVisible()) AboutBox_->show();
}

void TFormMain::BeendenClick() {
  QApplication::quit();
}

void TFormMain::MemoEingabeKeyPress(char32_t& key) {
  key = FilterInputCharacter(key).value_or(0);
}

void TFormMain::MemoEingabeMouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    Dialogs_.ShowInformation(QStringLiteral("Kein Kontextmen\u00fc m\u00f6glich"));
  }
}

void TFormMain::MemoInterLeavingKeyDown(int& key) {
  if (key == Qt::Key_Delete) key = 0;
}

void TFormMain::memoInterleavingKeyPress(char32_t& key) {
  QTextCursor cursor = MemoInterLeaving->textCursor();
  // Document positions count a character beyond the Basic Multilingual Plane twice; the rule
  // only compares the selection start with the end, which both count alike.
  const int length = MemoInterLeaving->document()->characterCount() - 1;
  const std::optional<TOvertype> overtype = Overtype(
      key, static_cast<std::size_t>(cursor.selectionStart()), static_cast<std::size_t>(length));
  if (!overtype) {
    key = 0;
    return;
  }
  key = overtype->Character;
  if (MemoInterLeaving->isReadOnly()) return;  // the box itself changes nothing then
  // The whole character is replaced, both halves of a surrogate pair; the caret ends behind it.
  const auto start = static_cast<int>(overtype->Position);
  cursor.setPosition(start);
  cursor.setPosition(MemoInterLeaving->CharacterEndAt(start), QTextCursor::KeepAnchor);
  cursor.insertText(QString::fromUcs4(&key, 1));
  MemoInterLeaving->setTextCursor(cursor);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  const auto is_box = [&](TTextBox* box) { return watched == box || watched == box->viewport(); };
  const bool any_box = is_box(MemoEingabe) || is_box(MemoRSC) || is_box(MemoInterLeaving) ||
                       is_box(MemoReInterleaving) || is_box(MemoAusgabe);
  if (!any_box) return QMainWindow::eventFilter(watched, event);

  switch (event->type()) {
    case QEvent::FocusIn:
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        MouseFocusedBox_ = static_cast<TTextBox*>(watched);  // only a box gets the focus
      }
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      TTextBox* focused_by_press = std::exchange(MouseFocusedBox_, nullptr);
      const bool right = mouse->button() == Qt::RightButton;
      if (right && focused_by_press != nullptr &&
          (watched == focused_by_press || watched == focused_by_press->viewport())) {
        KeepFocusAwayFrom(focused_by_press);
      }
      MemoEingabeMouseDown(mouse->button());
      if (right) return true;
      const bool code_word_box =
          watched == MemoRSC->viewport() || watched == MemoReInterleaving->viewport();
      if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton &&
          code_word_box) {
        return OpenRechenwegAt(watched == MemoRSC->viewport() ? MemoRSC : MemoReInterleaving,
                               mouse->position().toPoint());
      }
      return false;
    }
    case QEvent::ContextMenu:
      return true;  // no context menu, also not from the menu key or Shift+F10
    case QEvent::ToolTip:
      if (watched == MemoRSC->viewport() || watched == MemoReInterleaving->viewport()) {
        return ShowCodeWordToolTip(watched == MemoRSC->viewport() ? MemoRSC : MemoReInterleaving,
                                   *static_cast<QHelpEvent*>(event));
      }
      return false;
    case QEvent::KeyPress:
      if (watched == MemoEingabe) return FilterInputKey(static_cast<QKeyEvent*>(event));
      if (watched == MemoInterLeaving) return FilterInterleavedKey(static_cast<QKeyEvent*>(event));
      return false;
    case QEvent::InputMethod:
      if (watched == MemoEingabe || watched == MemoInterLeaving) {
        return FilterComposedText(static_cast<TTextBox*>(watched),
                                  static_cast<QInputMethodEvent*>(event));
      }
      return false;
    default:
      return false;
  }
}

// Returns true when the key press is consumed here and must not reach the box.
bool TFormMain::FilterInputKey(QKeyEvent* event) {
  const TKeyStroke stroke = KeyStrokeOf(*event);
  switch (stroke.Kind) {
    case TKeyKind::Navigation:
    case TKeyKind::Delete:
      return false;
    case TKeyKind::FocusChange:
      MoveFocusByTab(*event);
      return true;
    case TKeyKind::Ignored:
      return true;
    case TKeyKind::Typed:
      break;
  }
  for (const char32_t key : stroke.Typed) {
    if (!TypeIntoInput(key)) continue;
    // Backspace is carried out here, whichever key typed it (Ctrl+H means nothing to the box).
    if (key == BackspaceCode) {
      QTextCursor cursor = MemoEingabe->textCursor();
      cursor.deletePreviousChar();
      MemoEingabe->setTextCursor(cursor);
      return true;
    }
    // The box carries out copy, paste and cut from this very key itself.
    return stroke.Typed.size() != 1;
  }
  return true;
}

// Feeds one typed character through the input filter and inserts what it lets through. Returns
// true for an editing command (copy, backspace, paste, cut), which the box has to carry out.
bool TFormMain::TypeIntoInput(char32_t key) {
  MemoEingabeKeyPress(key);
  if (key == 0) return false;
  if (IsEditingCommand(key)) return true;
  MemoEingabe->insertPlainText(QString::fromUcs4(&key, 1));
  return false;
}

// Tab and Shift+Tab in the two editable boxes move the focus as QWidget does (backwards with
// Shift or as Backtab, not at all with Ctrl or Alt) and never reach the box: left to the box, the
// key types a tab character whenever no other control takes the focus, as during a run, when the
// mode group is disabled and every other control takes the focus by click only.
void TFormMain::MoveFocusByTab(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;
  const bool backward =
      event.key() == Qt::Key_Backtab || event.modifiers().testFlag(Qt::ShiftModifier);
  focusNextPrevChild(!backward);
}

bool TFormMain::FilterInterleavedKey(QKeyEvent* event) {
  const TKeyStroke stroke = KeyStrokeOf(*event);
  if (stroke.Kind == TKeyKind::Delete) {
    int key = Qt::Key_Delete;
    MemoInterLeavingKeyDown(key);
    return key == 0;
  }
  if (stroke.Kind == TKeyKind::FocusChange) {
    MoveFocusByTab(*event);
    return true;
  }
  if (stroke.Kind == TKeyKind::Navigation) return false;
  for (char32_t key : stroke.Typed)
    memoInterleavingKeyPress(key);
  return true;
}

bool TFormMain::FilterComposedText(TTextBox* box, QInputMethodEvent* event) {
  // A dead key or compose sequence counts as the characters it commits; the preview of an
  // unfinished composition is not shown.
  for (char32_t key : event->commitString().toStdU32String()) {
    if (box == MemoEingabe) {
      TypeIntoInput(key);  // a composed control character commands nothing
    } else {
      memoInterleavingKeyPress(key);
    }
  }
  event->accept();
  return true;
}

}  // namespace korvalin
