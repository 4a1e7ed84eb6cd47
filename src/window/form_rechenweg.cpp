/*
 * Shows the calculation for one code word step by step, either as readable text or as an exercise
 * to fill in. Changes of word, kind, run or mode all go through Show, which rebuilds Walkthrough_
 * from the pipeline and brings text, title, buttons, exercise and tab order into line with it.
 * ShowWord opens the window on a word, while Refresh only updates its content. Copying, printing
 * and saving read Walkthrough_ or the practice panel, depending on the CheckSelbst switch, so they
 * put out the mode on show.
 */
#include "form_rechenweg.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>

#include "dialogs.h"
#include "form_rechenweg_accessibility.h"
#include "practice_panel.h"
#include "screen_fit.h"
#include "walkthrough_html.h"

namespace korvalin {

namespace {

// The button belongs to `parent`, which deletes it. Auto default is off so that no button becomes
// a default one that Enter would press.
QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* name,
                        const QString& tip) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(tip);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns it. Until the
// first Show, Walkthrough_ holds no word built from the pipeline.
TFormRechenweg::TFormRechenweg(const TCodingPipeline& pipeline, TDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), Pipeline_(pipeline), Dialogs_(dialogs) {
  CreateControls();
}

void TFormRechenweg::CreateControls() {
  setObjectName(QStringLiteral("FormRechenweg"));
  setWindowTitle(QStringLiteral("Rechenweg"));
  TextRechenweg = new QTextBrowser(this);
  TextRechenweg->setObjectName(QStringLiteral("TextRechenweg"));
  // A click on a link must not load another document in place of the calculation.
  TextRechenweg->setOpenLinks(false);

  // The letter after each & is the button's Alt key. The letters, including the S of CheckSelbst,
  // are all different: with a shared letter Qt would only move the focus between the controls
  // instead of clicking. The tooltips repeat the letters, so change both together.
  BitBtnVoriges = MakeButton(this, QStringLiteral("&Voriges Wort"), "BitBtnVoriges",
                             QStringLiteral("Das vorige Codewort (Alt+V, Strg+Bild auf)"));
  BitBtnNaechstes = MakeButton(this, QStringLiteral("&N\u00e4chstes Wort"), "BitBtnNaechstes",
                               QStringLiteral("Das n\u00e4chste Codewort (Alt+N, Strg+Bild ab)"));
  BitBtnCodierung =
      MakeButton(this, QStringLiteral("&Codierung"), "BitBtnCodierung",
                 QStringLiteral("Wie die Pr\u00fcfzeichen dieses Worts berechnet wurden (Alt+C)"));
  BitBtnDecodierung =
      MakeButton(this, QStringLiteral("&Decodierung"), "BitBtnDecodierung",
                 QStringLiteral("Wie der Decoder dieses Wort gepr\u00fcft hat (Alt+D)"));
  BitBtnKopieren = MakeButton(this, QStringLiteral("Kop&ieren"), "BitBtnKopieren",
                              QStringLiteral("Den Rechenweg als Text kopieren (Alt+I)"));
  BitBtnDrucken = MakeButton(this, QStringLiteral("Dr&ucken..."), "BitBtnDrucken",
                             QStringLiteral("Den Rechenweg drucken (Alt+U)"));
  BitBtnPdf = MakeButton(this, QStringLiteral("Als &PDF speichern..."), "BitBtnPdf",
                         QStringLiteral("Den Rechenweg als PDF-Datei speichern (Alt+P)"));
  BitBtnSchliessen = MakeButton(this, QStringLiteral("Sch&lie\u00dfen"), "BitBtnSchliessen",
                                QStringLiteral("Das Fenster schlie\u00dfen (Alt+L, Esc)"));
  BitBtnArbeitsblaetter =
      MakeButton(this, QStringLiteral("&Arbeitsbl\u00e4tter..."), "BitBtnArbeitsblaetter",
                 QStringLiteral("Arbeitsbl\u00e4tter mit eigenen Aufgaben f\u00fcr jeden "
                                "Sch\u00fcler schreiben (Alt+A, F8 im Hauptfenster)"));
  BitBtnBlock = MakeButton(
      this, QStringLiteral("&Blockansicht"), "BitBtnBlock",
      QStringLiteral("Alle Codew\u00f6rter als Tabelle, dieses Wort gew\u00e4hlt (Alt+B)"));
  // A click toggles a checkable button by itself, even one already checked. Show sets both states
  // again afterwards, so the checked button matches the kind on display.
  for (QPushButton* button : {BitBtnCodierung, BitBtnDecodierung})
    button->setCheckable(true);
  // A switch above the text rather than a tenth button in the row below, which must fit the
  // screen at every zoom.
  CheckSelbst = new QCheckBox(QStringLiteral("&Selbst rechnen"), this);
  CheckSelbst->setObjectName(QStringLiteral("CheckSelbst"));
  CheckSelbst->setToolTip(
      QStringLiteral("Jede Zahl des Rechenwegs selbst rechnen und pr\u00fcfen lassen (Alt+S)"));
  // Starts hidden to match the unchecked switch; SetPractice later swaps it with the text.
  PracticePanel = new TPracticePanel(this);
  PracticePanel->hide();

  auto* word_buttons = new QHBoxLayout;
  for (QPushButton* button :
       {BitBtnVoriges, BitBtnNaechstes, BitBtnCodierung, BitBtnDecodierung, BitBtnBlock})
    word_buttons->addWidget(button);
  // This stretch and the one that opens the next group push the two groups to opposite edges,
  // whether they share a row or stand one above the other.
  word_buttons->addStretch();
  auto* output_buttons = new QHBoxLayout;
  output_buttons->addStretch();
  for (QPushButton* button :
       {BitBtnArbeitsblaetter, BitBtnKopieren, BitBtnDrucken, BitBtnPdf, BitBtnSchliessen})
    output_buttons->addWidget(button);
  // Kept as a member because ArrangeButtons turns it between one row and two.
  ButtonGroups_ = new QBoxLayout(QBoxLayout::LeftToRight);
  ButtonGroups_->addLayout(word_buttons);
  ButtonGroups_->addLayout(output_buttons);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(CheckSelbst);
  top->addStretch();
  layout->addLayout(top);
  // Text and panel have the same stretch, and a hidden widget takes no room, so whichever is
  // visible gets all the spare height.
  layout->addWidget(TextRechenweg, 1);
  layout->addWidget(PracticePanel, 1);
  layout->addLayout(ButtonGroups_);
  // Tab goes from the text through the buttons from left to right, as they stand.
  QWidget* previous = CheckSelbst;
  // setTabOrder links just one pair at a time, so the chain is built from neighbour to neighbour.
  // Show later relinks the ends around the text or the exercise.
  for (QWidget* next : std::initializer_list<QWidget*>{
           TextRechenweg, BitBtnVoriges, BitBtnNaechstes, BitBtnCodierung, BitBtnDecodierung,
           BitBtnBlock, BitBtnArbeitsblaetter, BitBtnKopieren, BitBtnDrucken, BitBtnPdf,
           BitBtnSchliessen}) {
    setTabOrder(previous, next);
    previous = next;
  }
  NameRechenwegControlsForScreenReaders(*this);

  connect(BitBtnVoriges, &QPushButton::clicked, this, &TFormRechenweg::PreviousWord);
  connect(BitBtnNaechstes, &QPushButton::clicked, this, &TFormRechenweg::NextWord);
  connect(BitBtnCodierung, &QPushButton::clicked, this, &TFormRechenweg::ShowEncoding);
  connect(BitBtnDecodierung, &QPushButton::clicked, this, &TFormRechenweg::ShowDecoding);
  // `toggled` also fires when code changes the switch, so text and panel follow in that case too.
  connect(CheckSelbst, &QCheckBox::toggled, this, &TFormRechenweg::SetPractice);
  connect(BitBtnKopieren, &QPushButton::clicked, this, &TFormRechenweg::CopyText);
  connect(BitBtnDrucken, &QPushButton::clicked, this, &TFormRechenweg::PrintText);
  connect(BitBtnPdf, &QPushButton::clicked, this, &TFormRechenweg::SavePdf);
  connect(BitBtnSchliessen, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtnArbeitsblaetter, &QPushButton::clicked, this,
          &TFormRechenweg::ArbeitsblaetterRequested);
  // Reads the word index at the time of the click, so the table opens on the word then shown.
  connect(BitBtnBlock, &QPushButton::clicked, this,
          [this] { emit BlockViewAsked(Walkthrough_.WordIndex); });
  // Ctrl+Page Up/Down as in tabbed windows; the text itself keeps Page Up/Down for scrolling.
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this), &QShortcut::activated, this,
          &TFormRechenweg::PreviousWord);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this), &QShortcut::activated,
          this, &TFormRechenweg::NextWord);
  // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);

  resize(860, 680);
  ArrangeButtons();
}

void TFormRechenweg::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The buttons take the new font after the window does: measure them once they have.
  if (event->type() == QEvent::FontChange)
    QMetaObject::invokeMethod(this, &TFormRechenweg::ArrangeButtons, Qt::QueuedConnection);
}

// Measures in one-row direction whatever the present arrangement; measured while stacked, the
// groups would seem to fit and the row would come back too wide. For example, a row of 1500 with
// margins of 11 on both sides needs 1522: it is stacked on a screen 1366 wide and stays one row at
// 1920.
void TFormRechenweg::ArrangeButtons() {
  // The widths the buttons need in one row, with the window's margins and spacing.
  ButtonGroups_->setDirection(QBoxLayout::LeftToRight);
  for (int i = 0; i < ButtonGroups_->count(); ++i)
    ButtonGroups_->itemAt(i)->invalidate();  // the groups keep the widths of the old font
  ButtonGroups_->invalidate();
  const QMargins margins = layout()->contentsMargins();
  const int row_width = ButtonGroups_->sizeHint().width() + margins.left() + margins.right();
  const QScreen* shown_on = screen();
  // Without a screen the row counts as fitting. A false `fits` thus implies a screen, which the
  // width check further down relies on when it uses the pointer.
  const bool fits = shown_on == nullptr || row_width <= shown_on->availableGeometry().width();
  ButtonGroups_->setDirection(fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  // A window that has grown to fit one wide row gives the room back.
  layout()->activate();
  if (!fits && width() > shown_on->availableGeometry().width())
    resize(shown_on->availableGeometry().width(), height());
  // Larger type leaves the window no larger than the screen.
  FitOnScreen(*this);
}

// The content is built before the window appears, so it never opens on the previous word. raise
// and activateWindow bring forward a window that was already open behind others, and the focus is
// set last, once the window is visible.
void TFormRechenweg::ShowWord(TWalkKind kind, std::size_t index) {
  Show(kind, index);
  show();
  FitOnScreen(*this);
  raise();
  activateWindow();
  if (CheckSelbst->isChecked()) {
    PracticePanel->FocusFirstOpen();
  } else {
    TextRechenweg->setFocus();
  }
}

// Keeps the kind on display while the pipeline still has words for it, otherwise changes to the
// preferred one. Unlike ShowWord it neither raises the window nor takes the focus, so work in the
// main window goes on undisturbed.
void TFormRechenweg::Refresh() {
  const TWalkKind kind = WalkableWords(Pipeline_, Walkthrough_.Kind) > 0
                             ? Walkthrough_.Kind
                             : PreferredWalkKind(Pipeline_);
  Show(kind, Walkthrough_.WordIndex);
}

// Fills the window but does not make it visible; ShowWord does that.
void TFormRechenweg::Show(TWalkKind kind, std::size_t index) {
  Walkthrough_ = BuildWalkthrough(Pipeline_, kind, index);
  TextRechenweg->setHtml(Html(Walkthrough_));
  setWindowTitle(QString::fromStdU32String(Walkthrough_.Title));
  const bool any = Walkthrough_.WordCount > 0;
  // With three words, index 0 disables the previous button, and index 2 disables the next one
  // because 2 + 1 is not below 3. The test adds to the index instead of subtracting from the
  // count, which would wrap around at zero words.
  BitBtnVoriges->setEnabled(any && Walkthrough_.WordIndex > 0);
  BitBtnNaechstes->setEnabled(any && Walkthrough_.WordIndex + 1 < Walkthrough_.WordCount);
  // These depend on what the pipeline offers for each kind, not on the word shown, so a kind
  // without words cannot be chosen.
  BitBtnCodierung->setEnabled(WalkableWords(Pipeline_, TWalkKind::Encoding) > 0);
  BitBtnDecodierung->setEnabled(WalkableWords(Pipeline_, TWalkKind::Decoding) > 0);
  // Without words neither button is checked, whatever kind was asked for.
  BitBtnCodierung->setChecked(any && kind == TWalkKind::Encoding);
  BitBtnDecodierung->setChecked(any && kind == TWalkKind::Decoding);
  for (QPushButton* button : {BitBtnKopieren, BitBtnDrucken, BitBtnPdf, BitBtnBlock})
    button->setEnabled(any);
  // The exercise is built only while practice is on. That is why SetPractice has to call Show when
  // the switch goes on.
  if (CheckSelbst->isChecked()) {
    // A new run starts a new tally; a step of the same run keeps the answers of a word that
    // stayed as it was.
    if (Pipeline_.RunNumber() != PracticeRun_) {
      PracticeRun_ = Pipeline_.RunNumber();
      PracticePanel->StartSession();
    }
    PracticePanel->ShowExercise(PracticeExerciseOf(Pipeline_, kind, index));
    // Replaces the walkthrough's title set above with that of the exercise.
    setWindowTitle(QString::fromStdU32String(PracticePanel->Sheet().Exercise().Title));
  }
  // Tab runs from the text or the exercise, whichever is shown, through the buttons.
  QWidget* first = CheckSelbst->isChecked() ? PracticePanel->FirstFocus() : TextRechenweg;
  // Asked for only after ShowExercise, since the panel's first and last stops belong to the
  // exercise it now holds.
  QWidget* last = CheckSelbst->isChecked() ? PracticePanel->LastFocus() : TextRechenweg;
  // Closes the ring: from the last button to the switch, through the text or the exercise, and on
  // to the first button.
  setTabOrder(BitBtnSchliessen, CheckSelbst);
  setTabOrder(CheckSelbst, first);
  setTabOrder(last, BitBtnVoriges);
}

// Does nothing in reading mode, so the focus stays on the button just used and it can be pressed
// again.
void TFormRechenweg::FocusExercise() {
  if (CheckSelbst->isChecked()) PracticePanel->FocusFirstOpen();
}

// Runs from the switch's toggled signal, when isChecked already gives the new state. Show
// therefore rebuilds the same word for the new mode, and only then does the focus go to the part
// now visible.
void TFormRechenweg::SetPractice(bool on) {
  TextRechenweg->setVisible(!on);
  PracticePanel->setVisible(on);
  Show(Walkthrough_.Kind, Walkthrough_.WordIndex);
  if (on) {
    PracticePanel->FocusFirstOpen();
  } else {
    TextRechenweg->setFocus();
  }
}

void TFormRechenweg::PreviousWord() {
  // The check is needed although the button is disabled at the first word: Ctrl+Page Up calls this
  // method directly, and 0 - 1 would wrap to a huge index.
  if (Walkthrough_.WordIndex > 0) Show(Walkthrough_.Kind, Walkthrough_.WordIndex - 1);
  FocusExercise();
}

void TFormRechenweg::NextWord() {
  // Guards the Ctrl+Page Down shortcut in the same way. With no words, 0 + 1 is not below 0 and
  // nothing changes.
  if (Walkthrough_.WordIndex + 1 < Walkthrough_.WordCount) {
    Show(Walkthrough_.Kind, Walkthrough_.WordIndex + 1);
  }
  FocusExercise();
}

void TFormRechenweg::ShowEncoding() {
  // Keeps the word index, so the two kind buttons switch between the calculations for the same
  // word position.
  Show(TWalkKind::Encoding, Walkthrough_.WordIndex);
  FocusExercise();
}

void TFormRechenweg::ShowDecoding() {
  Show(TWalkKind::Decoding, Walkthrough_.WordIndex);
  FocusExercise();
}

void TFormRechenweg::CopyText() {
  QApplication::clipboard()->setText(CheckSelbst->isChecked()
                                         ? PracticePanel->PlainText()
                                         : QString::fromStdU32String(PlainText(Walkthrough_)));
}

// Lays the content out in a document of its own, leaving the one on screen untouched. The caller
// sets up the printer first, be it a real one or a PDF file.
void TFormRechenweg::PrintTo(QPrinter& printer) const {
  QTextDocument document;
  document.setHtml(CheckSelbst->isChecked() ? PracticePanel->Html() : Html(Walkthrough_));
  document.print(&printer);
}

void TFormRechenweg::PrintText() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdU32String(Walkthrough_.Title));
  // A cancelled dialog ends here, before anything is sent to the printer.
  if (!Dialogs_.AskPrintSettings(printer)) return;
  PrintTo(printer);
}

void TFormRechenweg::SavePdf() {
  // The name counts words from 1: WordIndex 2 of an encoding suggests
  // Rechenweg-Codierung-Codewort-3.pdf in the home directory.
  const QString suggested = QDir::home().filePath(QStringLiteral("Rechenweg-%1-Codewort-%2.pdf")
                                                      .arg(Walkthrough_.Kind == TWalkKind::Encoding
                                                               ? QStringLiteral("Codierung")
                                                               : QStringLiteral("Decodierung"))
                                                      .arg(Walkthrough_.WordIndex + 1));
  std::optional<QString> name = Dialogs_.AskPdfFileName(suggested);
  if (!name) return;
  // Only a name without an extension is completed: "blatt" becomes "blatt.pdf", while "blatt.txt"
  // stays. This precedes the probe so that probe, printer and size check all use the same name.
  if (QFileInfo(*name).suffix().isEmpty()) *name += QStringLiteral(".pdf");
  // The printer does not tell when it cannot write its file: try the file first, then look at it.
  QFile probe(*name);
  // Truncating empties an existing file, so old content cannot pass for a successful print in the
  // size check below. The probe is closed before the printer opens the same file.
  const bool writable = probe.open(QIODevice::WriteOnly | QIODevice::Truncate);
  probe.close();
  if (writable) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*name);
    printer.setDocName(QString::fromStdU32String(Walkthrough_.Title));
    PrintTo(printer);
  }
  // A new QFileInfo is made here because an existing one may hold a cached size. Zero bytes mean
  // that the probe worked but the printer wrote nothing.
  if (!writable || QFileInfo(*name).size() == 0) {
    Dialogs_.ShowError(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(*name));
  }
}

// Serves both the text on screen and the printout. Title, context and headings pass through
// Escaped, so characters such as < appear as text instead of being read as markup.
QString TFormRechenweg::Html(const TWalkthrough& walkthrough) {
  QString html =
      QStringLiteral("<html><body><h2>") + Escaped(walkthrough.Title) + QStringLiteral("</h2><p>");
  for (std::size_t i = 0; i < walkthrough.Context.size(); ++i) {
    // Breaks go only between context lines: three lines get two breaks within one paragraph.
    if (i > 0) html += QStringLiteral("<br>");
    html += Escaped(walkthrough.Context[i]);
  }
  html += QStringLiteral("</p>");
  for (const TStep& step : walkthrough.Steps) {
    html += QStringLiteral("<h3>") + Escaped(step.Heading) + QStringLiteral("</h3>");
    // A step without a table goes straight from its heading to its lines.
    if (!step.Table.empty()) html += TableHtml(step.Table);
    for (const TLine& line : step.Lines) {
      html += QStringLiteral("<p>");
      for (const TRun& run : line)
        html += RunHtml(run);
      html += QStringLiteral("</p>");
    }
  }
  return html + QStringLiteral("</body></html>");
}

}  // namespace korvalin
