/*
 * Builds the dialog for a class set, keeps its button "Schreiben" in step with the entries and
 * writes the files. The constructor creates the controls with default values; Start then replaces
 * these with remembered or new choices and shows the dialog. SetChoices and Choices carry the
 * values between the controls and a TClassSetChoices. Changes to the check boxes, the seed or a
 * file name end in UpdateSchreiben, and accept relies on the state it gave the button before it
 * reads the choices and hands them to WriteClassSet.
 */
#include "form_arbeitsblaetter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs.h"

namespace korvalin {

namespace {

// The letter after & is the Alt shortcut. The captions, field labels and buttons of this dialog
// use different letters, which is why some labels mark one in mid-word; a new caption needs a free
// one.
QString KindCaption(TTaskKind kind) {
  switch (kind) {
    case TTaskKind::Pruefzeichen:
      return QStringLiteral("&Pr\u00fcfzeichen berechnen (pruefzeichen)");
    case TTaskKind::Einfehler:
      return QStringLiteral("&Einen Fehler korrigieren (einfehler)");
    case TTaskKind::Zweifehler:
      return QStringLiteral("&Zwei Fehler korrigieren (zweifehler)");
    case TTaskKind::Buendel:
      return QStringLiteral("&B\u00fcndelfehler (buendel)");
    case TTaskKind::Gf31:
      return QStringLiteral("Rechnen in &GF(31) (gf31)");
  }
  return {};
}

// AskFile compares its filter with XmlFilter to pick the file extension, so the two texts must
// stay different.
const QString PdfFilter = QStringLiteral("PDF-Dateien (*.pdf)");
const QString XmlFilter = QStringLiteral("Moodle-XML-Dateien (*.xml)");

// Empty on bad input, so that a typed 0 remains a valid seed. "18446744073709551615" is the
// largest accepted; one more overflows and yields nothing.
std::optional<std::uint64_t> SeedOf(const QString& text) {
  bool ok = false;
  const std::uint64_t seed = text.toULongLong(&ok);
  // toULongLong itself puts up with surrounding blanks and a leading plus sign, hence the extra
  // tests.
  if (!ok || text.isEmpty() || text.trimmed() != text || text.startsWith(QLatin1Char('+')))
    return std::nullopt;
  return seed;
}

// The button has no parent yet; it gets one when its layout is put into the dialog.
QPushButton* MakeButton(const QString& caption, const char* name, const QString& tip) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(tip);
  // A caption such as "..." tells a screen reader nothing, so the tip serves as the name too.
  button->setAccessibleName(tip);
  // In a QDialog a push button is auto-default and would take the Return key while focused;
  // switched off, Return stays with "Schreiben".
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TFormArbeitsblaetter::TFormArbeitsblaetter(TDialogs& dialogs, TClassSetMemory* memory,
                                           QWidget* parent)
    : QDialog(parent), Dialogs_(dialogs), Memory_(memory) {
  CreateControls();
}

void TFormArbeitsblaetter::CreateControls() {
  setObjectName(QStringLiteral("FormArbeitsblaetter"));
  setWindowTitle(QStringLiteral("Arbeitsbl\u00e4tter"));

  auto* kinds = new QGroupBox(QStringLiteral("Aufgaben auf jedem Blatt"));
  kinds->setObjectName(QStringLiteral("GroupAufgaben"));
  auto* kinds_layout = new QVBoxLayout(kinds);
  // Box i stands for AllTaskKinds[i]. Choices and SetChoices depend on this pairing.
  for (std::size_t i = 0; i < AllTaskKinds.size(); ++i) {
    CheckKinds[i] = new QCheckBox(KindCaption(AllTaskKinds[i]));
    const std::string_view name = TaskKindName(AllTaskKinds[i]);
    // A string_view need not end in a null character, so its length is passed along.
    CheckKinds[i]->setObjectName(
        QStringLiteral("CheckKind_") +
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    kinds_layout->addWidget(CheckKinds[i]);
    connect(CheckKinds[i], &QCheckBox::toggled, this, &TFormArbeitsblaetter::UpdateSchreiben);
  }

  SpinStufe = new QSpinBox;
  SpinStufe->setObjectName(QStringLiteral("SpinStufe"));
  SpinStufe->setRange(1, 3);
  SpinBlaetter = new QSpinBox;
  SpinBlaetter->setObjectName(QStringLiteral("SpinBlaetter"));
  SpinBlaetter->setRange(1, MaxClassSetCopies);
  EditSeed = new QLineEdit;
  EditSeed->setObjectName(QStringLiteral("EditSeed"));
  // The largest 64-bit number has 20 digits, but not every number of 20 digits fits, and setText
  // bypasses the validator; SeedOf therefore checks the text again.
  EditSeed->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), EditSeed));
  BitBtnNeuerSeed = MakeButton(QStringLiteral("&Neuer Seed"), "BitBtnNeuerSeed",
                               QStringLiteral("Einen neuen Seed w\u00fcrfeln"));
  connect(EditSeed, &QLineEdit::textChanged, this, &TFormArbeitsblaetter::UpdateSchreiben);
  // setText emits textChanged, so a new seed also brings "Schreiben" up to date.
  connect(BitBtnNeuerSeed, &QPushButton::clicked, this,
          [this] { EditSeed->setText(QString::number(ChooseClassSetSeed())); });
  auto* seed_row = new QHBoxLayout;
  seed_row->addWidget(EditSeed, 1);
  seed_row->addWidget(BitBtnNeuerSeed);

  auto* numbers = new QFormLayout;
  // The buddy is the widget that the label's shortcut focuses. It is given apart from the row
  // because the seed's row is a layout holding a field and a button, and the shortcut should reach
  // the field.
  const auto add_row = [numbers](const QString& caption, QWidget* field, QLayout* row) {
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    if (row != nullptr) {
      numbers->addRow(label, row);
    } else {
      numbers->addRow(label, field);
    }
  };
  add_row(QStringLiteral("S&tufe (1 bis 3):"), SpinStufe, nullptr);
  add_row(QStringLiteral("Anza&hl der Bl\u00e4tter:"), SpinBlaetter, nullptr);
  add_row(QStringLiteral("See&d:"), EditSeed, seed_row);

  auto* files = new QGroupBox(QStringLiteral("Dateien"));
  files->setObjectName(QStringLiteral("GroupDateien"));
  auto* files_layout = new QGridLayout(files);
  // The field and the button come in as references to pointers, so that the lambda fills the
  // dialog's members. The title does double duty as the button's tip and the heading of the file
  // dialog.
  const auto add_file = [this, files_layout](int row, const QString& caption, QLineEdit*& edit,
                                             const char* edit_name, QPushButton*& button,
                                             const char* button_name, const QString& title,
                                             const QString& filter) {
    edit = new QLineEdit;
    edit->setObjectName(QLatin1String(edit_name));
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    button = MakeButton(QStringLiteral("..."), button_name, title);
    // Sized for four dots and 16 pixels more, which keeps the button narrow beside the field.
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    files_layout->addWidget(label, row, 0);
    files_layout->addWidget(edit, row, 1);
    files_layout->addWidget(button, row, 2);
    connect(edit, &QLineEdit::textChanged, this, &TFormArbeitsblaetter::UpdateSchreiben);
    // Captured by value: the title is a temporary that is gone by the time of the click, and the
    // reference parameter ends with this call.
    connect(button, &QPushButton::clicked, this,
            [this, edit, title, filter] { AskFile(edit, title, filter); });
  };
  add_file(0, QStringLiteral("&Arbeitsbl\u00e4tter (PDF):"), EditArbeitsblaetter,
           "EditArbeitsblaetter", BitBtnArbeitsblaetterDatei, "BitBtnArbeitsblaetterDatei",
           QStringLiteral("Arbeitsbl\u00e4tter speichern unter"), PdfFilter);
  add_file(1, QStringLiteral("&L\u00f6sungen (PDF):"), EditLoesungen, "EditLoesungen",
           BitBtnLoesungenDatei, "BitBtnLoesungenDatei",
           QStringLiteral("L\u00f6sungen speichern unter"), PdfFilter);
  add_file(2, QStringLiteral("&Moodle-Fragen (XML):"), EditMoodle, "EditMoodle", BitBtnMoodleDatei,
           "BitBtnMoodleDatei", QStringLiteral("Moodle-Fragen speichern unter"), XmlFilter);
  auto* hint = new QLabel(QStringLiteral(
      "Ohne Dateinamen werden keine L\u00f6sungen oder Moodle-Fragen geschrieben. Derselbe Seed "
      "ergibt dieselben Bl\u00e4tter."));
  hint->setWordWrap(true);
  files_layout->addWidget(hint, 3, 0, 1, 3);

  auto* buttons = new QDialogButtonBox;
  BitBtnSchreiben = buttons->addButton(QStringLiteral("&Schreiben"), QDialogButtonBox::AcceptRole);
  BitBtnSchreiben->setObjectName(QStringLiteral("BitBtnSchreiben"));
  // Return in one of the fields presses this button, provided it is enabled.
  BitBtnSchreiben->setDefault(true);
  BitBtnAbbrechen = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
  BitBtnAbbrechen->setObjectName(QStringLiteral("BitBtnAbbrechen"));
  connect(buttons, &QDialogButtonBox::accepted, this, &TFormArbeitsblaetter::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TFormArbeitsblaetter::reject);

  // The controls were created without a parent. Adding their layouts and groups here makes them
  // children of the dialog, which deletes them.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(kinds);
  layout->addLayout(numbers);
  layout->addWidget(files);
  layout->addWidget(buttons);
  // Has to come last, since it writes to the controls created above and sets the first state of
  // "Schreiben".
  SetChoices(TClassSetChoices{});
}

void TFormArbeitsblaetter::Start() {
  TClassSetChoices choices;
  // Without a memory, or with nothing stored in it, the defaults apply. Stored choices bring their
  // seed along, so the same sheets come out again until the seed is changed.
  if (const std::optional<TClassSetChoices> kept = Memory_ ? Memory_->Load() : std::nullopt) {
    choices = *kept;
  } else {
    choices.Seed = ChooseClassSetSeed();
    choices.Files = {QDir::home().filePath(QStringLiteral("Arbeitsblaetter.pdf")),
                     QDir::home().filePath(QStringLiteral("Loesungen.pdf")),
                     QDir::home().filePath(QStringLiteral("Moodle-Fragen.xml"))};
  }
  SetChoices(choices);
  // Modal to the whole program, the Rechenweg too, but shown without a loop of its own, so that
  // the call returns at once.
  setWindowModality(Qt::ApplicationModal);
  // Wide enough for a file name with its folder, at the zoom of the moment.
  const QSize hint = sizeHint();
  // At an average character width of 7 pixels the dialog is at least 560 wide.
  resize(std::max(hint.width(), fontMetrics().averageCharWidth() * 80), hint.height());
  show();
  raise();
  activateWindow();
  CheckKinds.front()->setFocus();
}

TClassSetChoices TFormArbeitsblaetter::Choices() const {
  TClassSetChoices choices;
  // Whatever a new TClassSetChoices lists is dropped, so that the result holds just the ticked
  // boxes, in the order of AllTaskKinds.
  choices.Kinds.clear();
  for (std::size_t i = 0; i < AllTaskKinds.size(); ++i) {
    if (CheckKinds[i]->isChecked()) choices.Kinds.push_back(AllTaskKinds[i]);
  }
  choices.Level = SpinStufe->value();
  choices.Copies = SpinBlaetter->value();
  // An unreadable seed becomes 0 here and looks like a typed 0. accept does not meet this case, as
  // "Schreiben" is disabled then.
  choices.Seed = SeedOf(EditSeed->text()).value_or(0);
  choices.Files = {EditArbeitsblaetter->text(), EditLoesungen->text(), EditMoodle->text()};
  return choices;
}

// Spin boxes pull a value outside their range to the nearest limit, so a level of 5 shows as 3.
void TFormArbeitsblaetter::SetChoices(const TClassSetChoices& choices) {
  for (std::size_t i = 0; i < AllTaskKinds.size(); ++i) {
    CheckKinds[i]->setChecked(std::find(choices.Kinds.begin(), choices.Kinds.end(),
                                        AllTaskKinds[i]) != choices.Kinds.end());
  }
  SpinStufe->setValue(choices.Level);
  SpinBlaetter->setValue(choices.Copies);
  EditSeed->setText(QString::number(choices.Seed));
  EditArbeitsblaetter->setText(choices.Files.Worksheets);
  EditLoesungen->setText(choices.Files.Solutions);
  EditMoodle->setText(choices.Files.Moodle);
  // Controls that already hold the new value emit no signal, so the button is updated once more by
  // hand.
  UpdateSchreiben();
}

// The solutions and Moodle fields may stay empty. A sheet file name made of blanks counts as
// missing.
void TFormArbeitsblaetter::UpdateSchreiben() {
  if (BitBtnSchreiben == nullptr) return;  // still building the controls
  const bool any_kind = std::any_of(CheckKinds.begin(), CheckKinds.end(),
                                    [](const QCheckBox* box) { return box->isChecked(); });
  BitBtnSchreiben->setEnabled(any_kind && SeedOf(EditSeed->text()).has_value() &&
                              !EditArbeitsblaetter->text().trimmed().isEmpty());
}

void TFormArbeitsblaetter::AskFile(QLineEdit* edit, const QString& title, const QString& filter) {
  std::optional<QString> name = Dialogs_.AskSaveFileName(title, edit->text(), filter);
  // Cancelling leaves the field as it was.
  if (!name) return;
  // "blatt" becomes "blatt.pdf" or "blatt.xml", depending on the filter; "blatt.v2" has a suffix
  // already and stays.
  if (QFileInfo(*name).suffix().isEmpty())
    *name += filter == XmlFilter ? QStringLiteral(".xml") : QStringLiteral(".pdf");
  edit->setText(*name);
}

void TFormArbeitsblaetter::accept() {
  // This slot is public and can be called while the button is disabled, so the button's state is
  // the test for complete entries.
  if (!BitBtnSchreiben->isEnabled()) return;
  const TClassSetChoices choices = Choices();
  // An empty result means success.
  const std::optional<TClassSetFailure> failure = WriteClassSet(choices.Request(), choices.Files);
  if (failure) {
    // Both paths go into one arg() call, so a "%2" within the first path is not taken for a
    // placeholder.
    Dialogs_.ShowError(
        failure->Kind == TClassSetFailure::TKind::SameFile
            ? QStringLiteral("%1 und %2 sind dieselbe Datei. Jede Ausgabe braucht eine eigene.")
                  .arg(failure->Path, failure->OtherPath)
            : QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(failure->Path));
    return;
  }
  // Saved after the write has succeeded; a failed attempt leaves the remembered choices untouched.
  if (Memory_ != nullptr) Memory_->Save(choices);
  // The sheets need no test for an empty name, because the button is disabled without one.
  QStringList written{choices.Files.Worksheets};
  for (const QString& file : {choices.Files.Solutions, choices.Files.Moodle}) {
    if (!file.isEmpty()) written.append(file);
  }
  // The file names are filled in last, so that a percent sign in them cannot be replaced by a
  // later arg(). Three sheets with seed 42 begin "3 Blätter mit Seed 42 geschrieben:".
  Dialogs_.ShowInformation(QStringLiteral("%1 mit Seed %2 geschrieben:\n%3")
                               .arg(choices.Copies == 1
                                        ? QStringLiteral("1 Blatt")
                                        : QStringLiteral("%1 Bl\u00e4tter").arg(choices.Copies))
                               .arg(choices.Seed)
                               .arg(written.join(QLatin1Char('\n'))));
  // The base version closes the dialog with the result Accepted; a plain accept() would call this
  // method again.
  QDialog::accept();
}

}  // namespace korvalin
