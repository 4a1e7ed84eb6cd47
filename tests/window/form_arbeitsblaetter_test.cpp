// The dialog "Arbeitsblätter" on the real main window: F8 and the Rechenweg window's button open
// it, its controls start with the remembered choices (or the defaults), "Schreiben" writes the
// class set through the same function as the command line and keeps the choices, a failure is
// told through the message-box seam and writes nothing, and the settings keep the choices between
// starts.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include "class_set_memory.h"
#include "form_arbeitsblaetter.h"
#include "form_rechenweg.h"
#include "main_window_fixture.h"
#include "moodle_xml.h"

namespace korvalin {

namespace {

// Keeps the choices in a plain member instead of the settings, so a test can preset nothing, read
// back what the dialog saved and count how often it saved.
class TRecordingClassSetMemory final : public TClassSetMemory {
 public:
  std::optional<TClassSetChoices> Load() const override { return Kept; }
  void Save(const TClassSetChoices& choices) override {
    Kept = choices;
    ++Saves;
  }
  // Empty until the first Save(), and empty again after each init(), so Load() then reports that
  // nothing is remembered.
  std::optional<TClassSetChoices> Kept;
  // Counted apart from Kept, so that a test can tell one save from several and can show that
  // Escape or a failed write saved nothing.
  int Saves = 0;
};

// Gives an empty array both for an empty file and for one that cannot be opened, so a missing
// output shows up as a failed comparison in the caller.
QByteArray FileBytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each test works on the window, the empty memory and the empty folder that init() sets up. The
// form is given the address of Memory_, so CloseWindow() in cleanup() has to come before that
// object goes away.
class TFormArbeitsblaetterTest : public QObject, public testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void f8OpensTheDialog();
  void rechenwegButtonOpensTheDialog();
  void startsWithDefaultsWithoutMemory();
  void schreibenNeedsKindSeedAndFile();
  void fileButtonsAskThroughTheSeam();
  void schreibenWritesTheFilesAndRemembers();
  void keyboardAlone();
  void failureIsToldAndWritesNothing();
  void followsTheZoom();
  void settingsKeepTheChoices();
  void settingsFallBackOnBadValues();

 private:
  TFormArbeitsblaetter* Dialog() const { return Form_->FormArbeitsblaetter; }
  void PressF8();

  // One folder for the whole run, unlike Folder_. The settings tests share the file in it, which
  // is why each of them clears it first.
  QTemporaryDir Config_;
  // Replaced in init(); dropping the old QTemporaryDir deletes its folder, so the files a test
  // wrote last only until the next test begins.
  std::unique_ptr<QTemporaryDir> Folder_;
  TRecordingClassSetMemory Memory_;
};

void TFormArbeitsblaetterTest::initTestCase() {
  // The settings of this test stay out of the user's: QSettings reads the folder once, at its
  // first use, which is after this.
  QVERIFY(Config_.isValid());
  // On Unix, QSettings puts its native user file below this folder. settingsKeepTheChoices()
  // relies on that when it looks for Korvalin/Korvalin.conf here.
  qputenv("XDG_CONFIG_HOME", Config_.path().toLocal8Bit());
}

void TFormArbeitsblaetterTest::init() {
  OpenWindow();
  Memory_ = {};
  // Done before a test opens the dialog, so that what it remembers goes to Memory_ and not to the
  // settings. Memory_ is emptied first, or the choices of the test before would still be in it.
  Form_->SetClassSetMemory(&Memory_);
  Folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(Folder_->isValid());
}

void TFormArbeitsblaetterTest::cleanup() {
  CloseWindow();
}

// The key goes to the main window, which owns the shortcut. If the wait fails, QTRY_VERIFY returns
// from this helper only, and the calling test goes on.
void TFormArbeitsblaetterTest::PressF8() {
  QTest::keyClick(Form_.get(), Qt::Key_F8);
  QTRY_VERIFY(Dialog()->isVisible());
}

void TFormArbeitsblaetterTest::f8OpensTheDialog() {
  // The dialog object exists before it is first shown, so tests may read its font or controls
  // without opening it.
  QVERIFY(!Dialog()->isVisible());
  QCOMPARE(Form_->Arbeitsblaetter->shortcut(), QKeySequence(Qt::Key_F8));
  PressF8();
  QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Arbeitsbl\u00e4tter"));
  // Window modal, yet shown without a nested event loop: the key click in PressF8() has to return
  // for the test to go on while the dialog is open.
  QCOMPARE(Dialog()->windowModality(), Qt::WindowModal);
  QTRY_VERIFY(Dialog()->CheckKinds.front()->hasFocus());
  // One caption for each entry of AllTaskKinds, in the same order, as both are read with the same
  // index. The text keeps its "&", and the letter after it is the Alt key: keyboardAlone() uses
  // Alt+G for the last box.
  const QStringList captions{"&Pr\u00fcfzeichen berechnen (pruefzeichen)",
                             "&Einen Fehler korrigieren (einfehler)",
                             "&Zwei Fehler korrigieren (zweifehler)",
                             "&B\u00fcndelfehler (buendel)", "Rechnen in &GF(31) (gf31)"};
  for (std::size_t i = 0; i < AllTaskKinds.size(); ++i)
    QCOMPARE(Dialog()->CheckKinds[i]->text(), captions[static_cast<qsizetype>(i)]);
  QCOMPARE(Dialog()->BitBtnSchreiben->text(), QStringLiteral("&Schreiben"));
  QVERIFY(Dialog()->BitBtnSchreiben->isDefault());
  // Escape closes it, and nothing is written or kept.
  QTest::keyClick(Dialog(), Qt::Key_Escape);
  QTRY_VERIFY(!Dialog()->isVisible());
  QCOMPARE(Memory_.Saves, 0);
  QCOMPARE(Dialogs_->Log(), QStringList());
}

void TFormArbeitsblaetterTest::rechenwegButtonOpensTheDialog() {
  QPushButton* button = Form_->FormRechenweg->BitBtnArbeitsblaetter;
  QCOMPARE(button->text(), QStringLiteral("&Arbeitsbl\u00e4tter..."));
  QCOMPARE(button->accessibleName(), QStringLiteral("Arbeitsbl\u00e4tter"));
  // Shown directly, with no text coded before, so the button has to work without a run. The click
  // waits until the window is exposed.
  Form_->FormRechenweg->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form_->FormRechenweg));
  QTest::mouseClick(button, Qt::LeftButton);
  QTRY_VERIFY(Dialog()->isVisible());
}

void TFormArbeitsblaetterTest::startsWithDefaultsWithoutMemory() {
  PressF8();
  for (const QCheckBox* box : Dialog()->CheckKinds)
    QVERIFY(box->isChecked());
  QCOMPARE(Dialog()->SpinStufe->value(), 1);
  QCOMPARE(Dialog()->SpinBlaetter->value(), 1);
  QCOMPARE(Dialog()->SpinBlaetter->maximum(), 200);
  // Six digits with no leading zero, so 100000 to 999999, the same range
  // settingsFallBackOnBadValues() expects of a newly drawn seed.
  QVERIFY(
      Dialog()->EditSeed->text().contains(QRegularExpression(QStringLiteral("^[1-9][0-9]{5}$"))));
  QCOMPARE(Dialog()->EditArbeitsblaetter->text(),
           QDir::home().filePath(QStringLiteral("Arbeitsblaetter.pdf")));
  QCOMPARE(Dialog()->EditLoesungen->text(), QDir::home().filePath(QStringLiteral("Loesungen.pdf")));
  QCOMPARE(Dialog()->EditMoodle->text(),
           QDir::home().filePath(QStringLiteral("Moodle-Fragen.xml")));
  // "Neuer Seed" draws another one.
  const QString seed = Dialog()->EditSeed->text();
  // Two draws may be equal by chance, so five seeds are collected, the first and four new ones,
  // and it is enough that two of them differ.
  QStringList seeds{seed};
  for (int i = 0; i < 4; ++i) {
    Dialog()->BitBtnNeuerSeed->click();
    seeds.append(Dialog()->EditSeed->text());
  }
  seeds.removeDuplicates();
  QVERIFY(seeds.size() > 1);
}

// The button is enabled only with at least one kind ticked, a seed and a name for the worksheets.
// Each condition is broken and mended alone, so that the button's state can be put down to it.
void TFormArbeitsblaetterTest::schreibenNeedsKindSeedAndFile() {
  PressF8();
  QVERIFY(Dialog()->BitBtnSchreiben->isEnabled());
  for (QCheckBox* box : Dialog()->CheckKinds)
    box->setChecked(false);
  QVERIFY(!Dialog()->BitBtnSchreiben->isEnabled());
  Dialog()->CheckKinds.back()->setChecked(true);
  QVERIFY(Dialog()->BitBtnSchreiben->isEnabled());
  Dialog()->EditSeed->clear();
  QVERIFY(!Dialog()->BitBtnSchreiben->isEnabled());
  QTest::keyClicks(Dialog()->EditSeed, QStringLiteral("12x3"));  // the letter is not taken
  QCOMPARE(Dialog()->EditSeed->text(), QStringLiteral("123"));
  QVERIFY(Dialog()->BitBtnSchreiben->isEnabled());
  // Blanks alone count as no name, so a test for an empty string would not be enough in the
  // dialog.
  Dialog()->EditArbeitsblaetter->setText(QStringLiteral("  "));
  QVERIFY(!Dialog()->BitBtnSchreiben->isEnabled());
  // Solutions and Moodle questions may be left out.
  Dialog()->EditArbeitsblaetter->setText(QStringLiteral("a.pdf"));
  Dialog()->EditLoesungen->clear();
  Dialog()->EditMoodle->clear();
  QVERIFY(Dialog()->BitBtnSchreiben->isEnabled());
}

void TFormArbeitsblaetterTest::fileButtonsAskThroughTheSeam() {
  PressF8();
  struct TCase {
    QPushButton* Button;
    QLineEdit* Edit;
    QString Title;
    QString Suffix;
  };
  const TCase cases[] = {
      {Dialog()->BitBtnArbeitsblaetterDatei, Dialog()->EditArbeitsblaetter,
       QStringLiteral("Arbeitsbl\u00e4tter speichern unter"), QStringLiteral(".pdf")},
      {Dialog()->BitBtnLoesungenDatei, Dialog()->EditLoesungen,
       QStringLiteral("L\u00f6sungen speichern unter"), QStringLiteral(".pdf")},
      {Dialog()->BitBtnMoodleDatei, Dialog()->EditMoodle,
       QStringLiteral("Moodle-Fragen speichern unter"), QStringLiteral(".xml")}};
  for (const TCase& c : cases) {
    const QString before = c.Edit->text();
    Dialogs_->SaveFileName.reset();  // cancelled: the name stays
    c.Button->click();
    QCOMPARE(c.Edit->text(), before);
    QCOMPARE(Dialogs_->SaveFileTitles.constLast(), c.Title);
    // The question starts from the name now in the field, and it is recorded even when the answer
    // is to cancel.
    QCOMPARE(Dialogs_->SuggestedSaveNames.constLast(), before);
    Dialogs_->SaveFileName = Folder_->filePath(QStringLiteral("klasse7b"));  // no suffix
    c.Button->click();
    // A name without a suffix gets the one of its field: klasse7b becomes klasse7b.pdf for the two
    // PDF fields and klasse7b.xml for Moodle. A name that has one, such as k.dat below, is left
    // alone.
    QCOMPARE(c.Edit->text(), Folder_->filePath(QStringLiteral("klasse7b")) + c.Suffix);
    Dialogs_->SaveFileName = Folder_->filePath(QStringLiteral("k.dat"));
    c.Button->click();
    QCOMPARE(c.Edit->text(), Folder_->filePath(QStringLiteral("k.dat")));
  }
  QCOMPARE(Dialogs_->Log(), QStringList());
}

void TFormArbeitsblaetterTest::schreibenWritesTheFilesAndRemembers() {
  PressF8();
  // Without a memory all five kinds start ticked, so taking away 0 and 2 leaves 1, 3 and 4:
  // Einfehler, Buendel and Gf31, as in the request below.
  Dialog()->CheckKinds[0]->setChecked(false);  // pruefzeichen
  Dialog()->CheckKinds[2]->setChecked(false);  // zweifehler
  Dialog()->SpinStufe->setValue(2);
  Dialog()->SpinBlaetter->setValue(3);
  Dialog()->EditSeed->setText(QStringLiteral("4711"));
  const TClassSetFiles files{Folder_->filePath(QStringLiteral("b.pdf")),
                             Folder_->filePath(QStringLiteral("l.pdf")),
                             Folder_->filePath(QStringLiteral("m.xml"))};
  Dialog()->EditArbeitsblaetter->setText(files.Worksheets);
  Dialog()->EditLoesungen->setText(files.Solutions);
  Dialog()->EditMoodle->setText(files.Moodle);
  QTest::mouseClick(Dialog()->BitBtnSchreiben, Qt::LeftButton);
  QTRY_VERIFY(!Dialog()->isVisible());

  // The order is kinds, level, seed, copies: the seed 4711 stands before the 3 sheets.
  const TClassSetRequest request{
      {TTaskKind::Einfehler, TTaskKind::Buendel, TTaskKind::Gf31}, 2, 4711, 3};
  // Comparing whole files works only because the same request, seed included, makes the same class
  // set each time. The PDFs are checked just by their opening signature.
  QCOMPARE(FileBytes(files.Moodle).toStdString(), MoodleXml(MakeClassSet(request)));
  QVERIFY(FileBytes(files.Worksheets).startsWith("%PDF"));
  QVERIFY(FileBytes(files.Solutions).startsWith("%PDF"));
  QCOMPARE(
      Dialogs_->Log(),
      QStringList{QStringLiteral("Informationen: 3 Bl\u00e4tter mit Seed 4711 geschrieben:\n") +
                  files.Worksheets + '\n' + files.Solutions + '\n' + files.Moodle});
  QCOMPARE(Memory_.Saves, 1);
  TClassSetChoices expected;
  expected.Kinds = request.Kinds;
  expected.Level = 2;
  expected.Copies = 3;
  expected.Seed = 4711;
  expected.Files = files;
  QVERIFY(Memory_.Kept == expected);

  // Opened again, it shows the choices it wrote with.
  PressF8();
  QCOMPARE(Dialog()->Choices().Kinds, request.Kinds);
  QVERIFY(Dialog()->Choices() == expected);
}

void TFormArbeitsblaetterTest::keyboardAlone() {
  QTest::keyClick(Form_.get(), Qt::Key_F8);
  QTRY_VERIFY(Dialog()->isVisible());
  QTRY_VERIFY(QApplication::focusWidget() == Dialog()->CheckKinds.front());
  // The first box has the focus when the dialog opens, so Space unticks it without any Tab.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);               // Prüfzeichen off
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);  // GF(31) off
  QTRY_VERIFY(!Dialog()->CheckKinds.back()->isChecked());  // a mnemonic clicks after a moment
  QVERIFY(!Dialog()->CheckKinds.front()->isChecked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);  // Stufe
  QCOMPARE(QApplication::focusWidget(), Dialog()->SpinStufe);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);  // Seed
  QCOMPARE(QApplication::focusWidget(), Dialog()->EditSeed);
  // Selects the drawn seed, so that the digits typed next replace it instead of being added to it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);  // Arbeitsblätter
  QCOMPARE(QApplication::focusWidget(), Dialog()->EditArbeitsblaetter);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), Folder_->filePath(QStringLiteral("t.pdf")));
  // Cleared directly, which leaves the focus in the worksheets field, and t.pdf is the one file to
  // write.
  for (QLineEdit* edit : {Dialog()->EditLoesungen, Dialog()->EditMoodle})
    edit->clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the default button
  QTRY_VERIFY(!Dialog()->isVisible());
  QVERIFY(Memory_.Kept.has_value());
  QCOMPARE(Memory_.Kept->Kinds,
           (std::vector{TTaskKind::Einfehler, TTaskKind::Zweifehler, TTaskKind::Buendel}));
  QCOMPARE(Memory_.Kept->Level, 2);
  QCOMPARE(Memory_.Kept->Seed, std::uint64_t{99});
  QVERIFY(QFile::exists(Folder_->filePath(QStringLiteral("t.pdf"))));
}

void TFormArbeitsblaetterTest::failureIsToldAndWritesNothing() {
  PressF8();
  // The folder "fehlt" does not exist, so this one file cannot be created while the other two
  // could be.
  const QString missing = Folder_->filePath(QStringLiteral("fehlt/m.xml"));
  Dialog()->EditArbeitsblaetter->setText(Folder_->filePath(QStringLiteral("b.pdf")));
  Dialog()->EditLoesungen->setText(Folder_->filePath(QStringLiteral("l.pdf")));
  Dialog()->EditMoodle->setText(missing);
  QTest::mouseClick(Dialog()->BitBtnSchreiben, Qt::LeftButton);
  QCOMPARE(
      Dialogs_->Log(),
      QStringList{
          QStringLiteral("Fehler: Die Datei %1 konnte nicht geschrieben werden.").arg(missing)});
  QVERIFY(Dialog()->isVisible());  // to choose another file
  QCOMPARE(Memory_.Saves, 0);
  // All or nothing: b.pdf and l.pdf must not be left behind when the third file fails. Hidden
  // entries are listed too, so a leftover temporary file would also be noticed.
  QCOMPARE(QDir(Folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           QStringList());

  // Now the Moodle field names the same file as the worksheets field, which is refused with a
  // message of its own. The first failure is still in the log, hence the look at the last entry.
  Dialog()->EditMoodle->setText(Folder_->filePath(QStringLiteral("b.pdf")));
  QTest::mouseClick(Dialog()->BitBtnSchreiben, Qt::LeftButton);
  QCOMPARE(
      Dialogs_->Log().constLast(),
      QStringLiteral("Fehler: %1 und %2 sind dieselbe Datei. Jede Ausgabe braucht eine eigene.")
          .arg(Folder_->filePath(QStringLiteral("b.pdf")),
               Folder_->filePath(QStringLiteral("b.pdf"))));
  QVERIFY(Dialog()->isVisible());
}

void TFormArbeitsblaetterTest::followsTheZoom() {
  const qreal normal = Dialog()->font().pointSizeF();
  Form_->SetZoomPercent(200);
  // The zoom reaches the dialog while it is still hidden, so it opens at the right size.
  QCOMPARE(Dialog()->font().pointSizeF(), 2 * normal);
  PressF8();
  QCOMPARE(Dialog()->CheckKinds.front()->font().pointSizeF(), 2 * normal);
  // At 200 % every control still shows its whole caption.
  for (const QCheckBox* box : Dialog()->CheckKinds)
    QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
  QVERIFY(Dialog()->BitBtnSchreiben->width() >= Dialog()->BitBtnSchreiben->sizeHint().width());
  Form_->SetZoomPercent(100);
  QCOMPARE(Dialog()->font().pointSizeF(), normal);
}

void TFormArbeitsblaetterTest::settingsKeepTheChoices() {
  TSettingsClassSetMemory memory;
  QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvalin"),
            QStringLiteral("Korvalin"))
      .clear();
  // Empty settings give no choices at all, not a set of defaults; filling in defaults is left to
  // whoever loads.
  QVERIFY(!memory.Load().has_value());
  TClassSetChoices choices;
  // Not in the order of AllTaskKinds, so the order of the kinds has to survive as well.
  choices.Kinds = {TTaskKind::Gf31, TTaskKind::Pruefzeichen};
  choices.Level = 3;
  choices.Copies = 200;
  // The largest 64-bit value, 2^64 - 1: it would be lost if the seed passed through a signed
  // integer or a double.
  choices.Seed = 18446744073709551615u;
  // A path with a blank, an output left out and a name beyond ASCII.
  choices.Files = {QStringLiteral("/tmp/a b.pdf"), QString(), QStringLiteral("\u00e4.xml")};
  memory.Save(choices);
  // Loaded through a new object, so the values cannot come from a member of the one that saved
  // them.
  const std::optional<TClassSetChoices> loaded = TSettingsClassSetMemory().Load();
  QVERIFY(loaded.has_value());
  QVERIFY(*loaded == choices);
  // In the settings file the zoom uses, which lies in the folder this test chose.
  const QString file = Config_.filePath(QStringLiteral("Korvalin/Korvalin.conf"));
  QVERIFY2(QFile::exists(file), qPrintable(file));
  // The kinds are one string joined with commas; QSettings puts it in quotes, as a bare comma
  // would separate the items of a list.
  QVERIFY(FileBytes(file).contains("Aufgaben=\"gf31,pruefzeichen\""));
}

void TFormArbeitsblaetterTest::settingsFallBackOnBadValues() {
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvalin"),
                     QStringLiteral("Korvalin"));
  settings.clear();
  // The unknown "x" and the second "gf31" are dropped, which leaves Gf31 alone.
  settings.setValue(QStringLiteral("Arbeitsblaetter/Aufgaben"), QStringLiteral("gf31,x,gf31"));
  // A level out of range goes back to 1 and is not cut to the nearest valid one. The 0 sheets
  // below become 1, and the negative seed is replaced by a new one.
  settings.setValue(QStringLiteral("Arbeitsblaetter/Stufe"), 7);
  settings.setValue(QStringLiteral("Arbeitsblaetter/Blaetter"), 0);
  settings.setValue(QStringLiteral("Arbeitsblaetter/Seed"), QStringLiteral("-3"));
  settings.sync();
  const std::optional<TClassSetChoices> loaded = TSettingsClassSetMemory().Load();
  // Bad entries are mended one by one; they do not make the whole set of choices count as missing.
  QVERIFY(loaded.has_value());
  QCOMPARE(loaded->Kinds, std::vector{TTaskKind::Gf31});
  QCOMPARE(loaded->Level, 1);
  QCOMPARE(loaded->Copies, 1);
  QVERIFY(loaded->Seed >= 100000 && loaded->Seed <= 999999);  // a new one
}

}  // namespace korvalin

// Creates the QApplication and runs the private slots in the order of their declaration, with
// initTestCase() once before them and init() and cleanup() around each test.
QTEST_MAIN(korvalin::TFormArbeitsblaetterTest)
#include "form_arbeitsblaetter_test.moc"
