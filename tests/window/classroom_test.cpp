// The main window as a class uses it: read by a screen reader, its marks told apart without
// colour, driven from the keyboard alone, and zoomed for a projector. Driven through the real
// widgets, with the message boxes and the desktop shell recorded.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <utility>

#include "dialogs.h"
#include "form_main.h"
#include "form_rechenweg.h"
#include "main_window_fixture.h"
#include "mark_colours.h"
#include "recording_seams.h"
#include "text_box.h"
#include "zoom_memory.h"

namespace korvalin {

namespace {

// The properties of a character format that make a mark's look.
QString LookOf(const QTextCharFormat& format) {
  return QStringLiteral("background %1, underline %2, strike-out %3")
      .arg(format.background().color().name())
      .arg(static_cast<int>(format.underlineStyle()))
      .arg(format.fontStrikeOut());
}

// The accessible interfaces of `root` and everything in it with the given role and name.
QList<QAccessibleInterface*> AccessiblesNamed(QWidget* root, QAccessible::Role role,
                                              const QString& name) {
  QList<QAccessibleInterface*> found;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible != nullptr && accessible->role() == role &&
        accessible->text(QAccessible::Name) == name) {
      found.append(accessible);
    }
  }
  return found;
}

// Every label of the main window and the box it names for screen readers ("" for none).
const std::pair<const char*, const char*> LabelTargets[] = {
    {"LabelEingabe", "MemoEingabe"},
    {"LabelRSC", "MemoRSC"},
    {"LabelInterleaving", "MemoInterLeaving"},
    {"LabelReInterleaving", "MemoReInterleaving"},
    {"LabelAusgabe", "MemoAusgabe"},
    // The hint beside the interleaved box is no box's name; its description tells where it points.
    {"LabelHinweis", ""},
    // Nor is the hint beside the input box: it is a name of its own, the hint itself.
    {"LabelEingabeHinweis", ""},
};

bool RelatedTo(QAccessibleInterface* from, QAccessible::Relation relation,
               QAccessibleInterface* to) {
  const auto related = from->relations(relation);
  return std::any_of(related.begin(), related.end(),
                     [to](const auto& pair) { return pair.first->object() == to->object(); });
}

}  // namespace

class TClassroomTest : public QObject, public testing::TMainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void everyControlHasAGermanName_data();
  void everyControlHasAGermanName();
  void stageButtonIsReadWithItsCaption();
  void labelsNameTheirBoxes_data();
  void labelsNameTheirBoxes();
  void everyLabelIsInTheTable();

  void legendShowsEveryMarkAsTheBoxesDo_data();
  void legendShowsEveryMarkAsTheBoxesDo();
  void correctedCharacterCarriesItsLine();

  void zoomKeys_data();
  void zoomKeys();
  void zoomScalesFontAndLayoutTogether();
  void zoomBackTo100IsPixelExact();
  void zoomIsRememberedForTheNextStart();
  void zoomFromSettingsIsSnapped_data();
  void zoomFromSettingsIsSnapped();
  void messageBoxesAndToolTipsFollowTheZoom();

  void f6ReachesEveryControl();
  void shiftF6GoesBack();
  void ctrlReturnPressesTheStageButton();
  void reportOfTheWordAtTheCaretByKeyboard();
  void rechenwegFollowsTheZoom();

 private:
  // A key press where the keyboard focus is, as a user's would go.
  void Key(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : Form_.get(), static_cast<Qt::Key>(key), modifiers);
  }

  QTemporaryDir SettingsDir_;
};

void TClassroomTest::initTestCase() {
  // The zoom is kept in the settings; these tests keep theirs in a folder of their own, never in
  // the user's.
  QVERIFY(SettingsDir_.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsDir_.path());
}

void TClassroomTest::init() {
  // A fresh window at 100 % and no zoom kept from an earlier test.
  QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvalin"),
            QStringLiteral("Korvalin"))
      .clear();
  OpenWindow();
  // The tooltips' font is the whole program's; a test that ended zoomed left it larger.
  Form_->SetZoomPercent(100);
}

void TClassroomTest::cleanup() {
  CloseWindow();
}

// ---- Screen readers -----------------------------------------------------------------------

void TClassroomTest::everyControlHasAGermanName_data() {
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("described");
  const auto row = [](const char* tag, QAccessible::Role role, const QString& name,
                      bool described) { QTest::newRow(tag) << int(role) << name << described; };
  row("input box", QAccessible::EditableText, QStringLiteral("Eingabe"), true);
  row("code box", QAccessible::EditableText, QStringLiteral("Codierung"), true);
  row("interleaved box", QAccessible::EditableText, QStringLiteral("Interleaving"), true);
  row("de-interleaved box", QAccessible::EditableText, QStringLiteral("Re-Interleaving"), true);
  row("output box", QAccessible::EditableText, QStringLiteral("Ausgabe"), true);
  row("statistics line", QAccessible::EditableText, QStringLiteral("Statistik"), true);
  row("legend", QAccessible::EditableText, QStringLiteral("Legende"), true);
  row("stage button", QAccessible::Button, QStringLiteral("Codieren"), true);
  row("clear button", QAccessible::Button, QStringLiteral("L\u00f6schen"), true);
  row("code group", QAccessible::Grouping, QStringLiteral("Code"), true);
  row("single-error mode", QAccessible::RadioButton, QStringLiteral("1-Fehler-Korrektur"), true);
  row("double-error mode", QAccessible::RadioButton, QStringLiteral("2-Fehler-Korrektur"), true);
  row("hint", QAccessible::StaticText,
      QStringLiteral("Hier k\u00f6nnen Fehler durch Ersetzen von Buchstaben eingebaut werden"),
      true);
  row("menu bar", QAccessible::MenuBar, QStringLiteral("Men\u00fc"), false);
  row("label Eingabe", QAccessible::StaticText, QStringLiteral("Eingabe"), false);
}

void TClassroomTest::everyControlHasAGermanName() {
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(bool, described);
  const QList<QAccessibleInterface*> found =
      AccessiblesNamed(Form_.get(), static_cast<QAccessible::Role>(role), name);
  QCOMPARE(found.size(), 1);
  if (described) QVERIFY(!found.front()->text(QAccessible::Description).isEmpty());
}

void TClassroomTest::stageButtonIsReadWithItsCaption() {
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo"));
  Press();
  QCOMPARE(
      AccessiblesNamed(Form_.get(), QAccessible::Button, QStringLiteral("Interleaving")).size(), 1);
  QCOMPARE(AccessiblesNamed(Form_.get(), QAccessible::Button, QStringLiteral("Codieren")).size(),
           0);
}

void TClassroomTest::labelsNameTheirBoxes_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("box");
  for (const auto& [label, box] : LabelTargets)
    QTest::newRow(label) << QString::fromLatin1(label) << QString::fromLatin1(box);
}

void TClassroomTest::labelsNameTheirBoxes() {
  QFETCH(QString, label);
  QFETCH(QString, box);
  auto* label_widget = Form_->findChild<QLabel*>(label);
  QVERIFY(label_widget != nullptr);
  QWidget* target = box.isEmpty() ? nullptr : Form_->findChild<QWidget*>(box);
  QVERIFY(box.isEmpty() || target != nullptr);

  QCOMPARE(label_widget->buddy(), target);
  // What a screen reader follows: the label's relation to its box, and back.
  QAccessibleInterface* label_accessible = QAccessible::queryAccessibleInterface(label_widget);
  QVERIFY(label_accessible != nullptr);
  if (target == nullptr) {
    QVERIFY(label_accessible->relations(QAccessible::Labelled).isEmpty());
    return;
  }
  QAccessibleInterface* box_accessible = QAccessible::queryAccessibleInterface(target);
  QVERIFY(box_accessible != nullptr);
  QVERIFY(RelatedTo(label_accessible, QAccessible::Labelled, box_accessible));
  QVERIFY(RelatedTo(box_accessible, QAccessible::Label, label_accessible));
  QCOMPARE(box_accessible->relations(QAccessible::Label).size(), 1);
  // The box is read by the name its label shows.
  QCOMPARE(box_accessible->text(QAccessible::Name), label_widget->text());
}

void TClassroomTest::everyLabelIsInTheTable() {
  QStringList listed;
  for (const auto& [label, box] : LabelTargets)
    listed.append(QString::fromLatin1(label));
  listed.sort();
  QStringList labels;
  const QList<QLabel*> found = Form_->findChildren<QLabel*>();
  // The main window's own labels; the dialogs it owns are windows of their own.
  for (const QLabel* label : found) {
    if (label->window() == Form_.get()) labels.append(label->objectName());
  }
  labels.sort();
  QCOMPARE(labels, listed);
}

// ---- Marks without colour -----------------------------------------------------------------

void TClassroomTest::legendShowsEveryMarkAsTheBoxesDo_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("meaning");
  QTest::newRow("damaged") << int(TMarkKind::Damaged) << QStringLiteral("\u00fcberschrieben");
  QTest::newRow("corrected") << int(TMarkKind::Corrected) << QStringLiteral("korrigiert");
  QTest::newRow("uncorrectable") << int(TMarkKind::Uncorrectable)
                                 << QStringLiteral("nicht korrigierbar");
  QTest::newRow("wrong output") << int(TMarkKind::WrongOutput)
                                << QStringLiteral("falsch ausgegeben");
  QTest::newRow("stripe") << int(TMarkKind::WordStripe) << QStringLiteral("jedes 2. Codewort");
}

// The sample in front of each meaning carries exactly the look of its mark, and the legend's
// description names it.
void TClassroomTest::legendShowsEveryMarkAsTheBoxesDo() {
  QFETCH(int, kind);
  QFETCH(QString, meaning);
  int samples = 0;
  for (const QTextEdit::ExtraSelection& selection : Form_->Legende->extraSelections()) {
    if (!selection.cursor.block().text().endsWith(QLatin1Char(' ') + meaning)) continue;
    ++samples;
    QCOMPARE(selection.cursor.selectedText().trimmed(), QStringLiteral("Ab"));
    QCOMPARE(LookOf(selection.format), LookOf(MarkFormat(static_cast<TMarkKind>(kind))));
  }
  QCOMPARE(samples, 1);
  QVERIFY(Form_->Legende->accessibleDescription().contains(meaning + QLatin1Char(':')));
  QVERIFY(!Form_->Legende->isVisible() || Form_->Legende->focusPolicy() == Qt::NoFocus);
}

// After the road of HALLO with one overtyped character, the character the decoder corrected
// carries the corrected mark's line in the de-interleaved box.
void TClassroomTest::correctedCharacterCarriesItsLine() {
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo"));
  Press();
  Press();
  for (int i = 0; i < 5; ++i)
    QTest::keyClick(Form_->MemoInterLeaving, Qt::Key_Right);
  QTest::keyClicks(Form_->MemoInterLeaving, QStringLiteral("z"));  // the A at position 6
  Press();
  Press();
  QStringList looks;
  for (const QTextEdit::ExtraSelection& selection : Form_->MemoReInterleaving->extraSelections()) {
    if (selection.cursor.selectionStart() <= 5 && selection.cursor.selectionEnd() > 5) {
      looks.append(LookOf(selection.format));
    }
  }
  QVERIFY(!looks.isEmpty());
  QCOMPARE(looks.back(), LookOf(MarkFormat(TMarkKind::Corrected)));  // painted last, on top
}

// ---- Zoom ---------------------------------------------------------------------------------

void TClassroomTest::zoomKeys_data() {
  QTest::addColumn<QList<int>>("keys");  // key codes, all with Ctrl
  QTest::addColumn<int>("percent");
  QTest::newRow("Ctrl++") << QList<int>{Qt::Key_Plus} << 125;
  QTest::newRow("Ctrl+= as Ctrl++") << QList<int>{Qt::Key_Equal} << 125;
  QTest::newRow("Ctrl++ twice") << QList<int>{Qt::Key_Plus, Qt::Key_Plus} << 150;
  QTest::newRow("Ctrl++ six times stops at 200") << QList<int>(6, Qt::Key_Plus) << 200;
  QTest::newRow("Ctrl+- at 100 stays") << QList<int>{Qt::Key_Minus} << 100;
  QTest::newRow("Ctrl++ thrice, Ctrl+-")
      << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus} << 150;
  QTest::newRow("Ctrl++ thrice, Ctrl+0")
      << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0} << 100;
}

void TClassroomTest::zoomKeys() {
  QFETCH(QList<int>, keys);
  QFETCH(int, percent);
  for (const int key : keys)
    Key(key, Qt::ControlModifier);
  QCOMPARE(Form_->ZoomPercent(), percent);
  QCOMPARE(Form_->size(), QSize(728 * percent / 100, 664 * percent / 100));
  QCOMPARE(Form_->MemoEingabe->QText(), QString());  // the keys typed nothing
}

void TClassroomTest::zoomScalesFontAndLayoutTogether() {
  Key(Qt::Key_Plus, Qt::ControlModifier);
  Key(Qt::Key_Plus, Qt::ControlModifier);   // 150 %
  QCOMPARE(Form_->font().pixelSize(), 17);  // 11 pixels at 150 %, rounded
  QCOMPARE(Form_->MemoEingabe->font().pixelSize(), 17);
  QCOMPARE(Form_->MemoEingabe->geometry(), QRect(24, 60, 278, 362));
  QCOMPARE(Form_->BitBtnOk->geometry(), QRect(624, 468, 194, 38));  // bottom 337 * 1.5
  QCOMPARE(Form_->RadioButton2->geometry(), QRect(36, 84, 170, 26));
  QCOMPARE(Form_->Edit->geometry(), QRect(24, 864, 1034, 32));
  // A label that fits its text is sized for the larger text, from its scaled corner.
  QCOMPARE(Form_->LabelEingabe->pos(), QPoint(24, 36));
  QCOMPARE(Form_->LabelEingabe->size(), Form_->LabelEingabe->sizeHint());
  QVERIFY(Form_->LabelEingabe->width() > 39);
  // The hint keeps its scaled width and takes the height its wrapped lines need.
  QCOMPARE(Form_->LabelHinweis->pos(), QPoint(900, 60));
  QCOMPARE(Form_->LabelHinweis->width(), 165);
  QVERIFY(Form_->LabelHinweis->height() >= 78);
  QVERIFY(Form_->LabelHinweis->height() >=
          Form_->LabelHinweis->heightForWidth(Form_->LabelHinweis->width()));
  QVERIFY(Form_->LabelHinweis->geometry().bottom() < Form_->Legende->geometry().top());
}

void TClassroomTest::zoomBackTo100IsPixelExact() {
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo welt"));
  Press();
  const QImage before = Form_->grab().toImage();
  const QRect input = Form_->MemoEingabe->geometry();
  for (const int key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0}) {
    Key(key, Qt::ControlModifier);
  }
  QCOMPARE(Form_->MemoEingabe->geometry(), input);
  QCOMPARE(Form_->size(), QSize(728, 664));
  QCOMPARE(Form_->grab().toImage(), before);
}

void TClassroomTest::zoomIsRememberedForTheNextStart() {
  TSettingsZoomMemory memory;
  Form_->SetZoomMemory(&memory);
  QCOMPARE(Form_->ZoomPercent(), 100);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  Form_.reset();

  ShowNewWindow();
  QCOMPARE(Form_->ZoomPercent(), 100);  // a window without a memory starts at 100 %
  Form_->SetZoomMemory(&memory);
  QCOMPARE(Form_->ZoomPercent(), 150);
  QCOMPARE(Form_->size(), QSize(1092, 996));
  Key(Qt::Key_0, Qt::ControlModifier);
  Form_.reset();

  ShowNewWindow();
  Form_->SetZoomMemory(&memory);
  QCOMPARE(Form_->ZoomPercent(), 100);
  QCOMPARE(Form_->size(), QSize(728, 664));
}

void TClassroomTest::zoomFromSettingsIsSnapped_data() {
  QTest::addColumn<QVariant>("kept");
  QTest::addColumn<int>("percent");
  QTest::newRow("175") << QVariant(175) << 175;
  QTest::newRow("between steps") << QVariant(160) << 150;
  QTest::newRow("too large") << QVariant(900) << 200;
  QTest::newRow("too small") << QVariant(10) << 100;
  QTest::newRow("negative") << QVariant(-150) << 100;
  QTest::newRow("not a number") << QVariant(QStringLiteral("gross")) << 100;
}

void TClassroomTest::zoomFromSettingsIsSnapped() {
  QFETCH(QVariant, kept);
  QFETCH(int, percent);
  QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvalin"),
            QStringLiteral("Korvalin"))
      .setValue(QStringLiteral("Fenster/Zoom"), kept);
  TSettingsZoomMemory memory;
  Form_->SetZoomMemory(&memory);
  QCOMPARE(Form_->ZoomPercent(), percent);
}

void TClassroomTest::messageBoxesAndToolTipsFollowTheZoom() {
  const QFont tool_tip_font = QToolTip::font();
  TMessageBoxDialogs dialogs(Form_.get());
  const auto shown_point_size = [&dialogs] {
    double point_size = 0;
    QTimer::singleShot(0, [&point_size] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      point_size = box->font().pointSizeF();
      box->buttons().front()->click();
    });
    dialogs.ShowInformation(QStringLiteral("Kein Kontextmen\u00fc m\u00f6glich"));
    return point_size;
  };
  const auto back_to_the_window = [this] {
    Form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form_.get()));
  };
  const double normal = shown_point_size();
  QVERIFY(normal > 0);
  back_to_the_window();

  Key(Qt::Key_Plus, Qt::ControlModifier);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(Dialogs_->ZoomPercent(), 200);  // the window hands its zoom to its message boxes
  dialogs.SetZoomPercent(Dialogs_->ZoomPercent());
  QCOMPARE(shown_point_size(), 2 * normal);
  QCOMPARE(QToolTip::font().pointSizeF(), 2 * tool_tip_font.pointSizeF());
  back_to_the_window();

  Key(Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(QToolTip::font(), tool_tip_font);
}

// ---- Keyboard -----------------------------------------------------------------------------

void TClassroomTest::f6ReachesEveryControl() {
  const QList<QWidget*> order = {
      Form_->BitBtnOk,       Form_->MemoInterLeaving, Form_->MemoReInterleaving, Form_->MemoAusgabe,
      Form_->BitBtnLoeschen, Form_->MemoRSC,          Form_->RadioButton2,       Form_->Edit,
      Form_->MemoEingabe};
  QTRY_COMPARE(QApplication::focusWidget(), Form_->MemoEingabe);
  for (QWidget* next : order) {
    Key(Qt::Key_F6, Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  // The tab stops stay as they were: F6 reaches the controls without making them tab stops.
  for (QWidget* widget : order) {
    if (widget != Form_->RadioButton2) QVERIFY(!(widget->focusPolicy() & Qt::TabFocus));
  }
  // Space presses the stage button that F6 reached.
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo"));
  Key(Qt::Key_F6, Qt::NoModifier);
  QCOMPARE(QApplication::focusWidget(), Form_->BitBtnOk);
  Key(Qt::Key_Space, Qt::NoModifier);
  QCOMPARE(Form_->BitBtnOk->text(), QStringLiteral("Interleaving"));
}

void TClassroomTest::shiftF6GoesBack() {
  QTRY_COMPARE(QApplication::focusWidget(), Form_->MemoEingabe);
  Key(Qt::Key_F6, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), Form_->Edit);
  Key(Qt::Key_F6, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), Form_->RadioButton2);
  // During a run the mode group is disabled; F6 passes over it.
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo"));
  Press();
  Form_->Edit->setFocus();
  Key(Qt::Key_F6, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), Form_->MemoRSC);
}

void TClassroomTest::ctrlReturnPressesTheStageButton() {
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo"));
  Key(Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(Form_->BitBtnOk->text(), QStringLiteral("Interleaving"));
  Key(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
  QCOMPARE(Form_->BitBtnOk->text(), QStringLiteral("Interleaving retour"));
  QCOMPARE(QApplication::focusWidget(), Form_->MemoInterLeaving);
  const QString interleaved = Form_->MemoInterLeaving->QText();
  Key(Qt::Key_Return, Qt::ControlModifier);  // from the overtype box too, changing nothing in it
  QCOMPARE(Form_->BitBtnOk->text(), QStringLiteral("Decodieren"));
  QCOMPARE(Form_->MemoReInterleaving->QText(),
           interleaved.size() == 12 ? Form_->MemoRSC->QText() : QString());
  QCOMPARE(Form_->MemoEingabe->QText(), QStringLiteral("HALLO"));
}

// Without a mouse: F6 reaches the de-interleaved box, the arrow keys move the caret into the
// second code word, F2 shows that word's report.
void TClassroomTest::reportOfTheWordAtTheCaretByKeyboard() {
  QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo welt, wie geht es"));  // 3 words
  for (int i = 0; i < 4; ++i)
    Key(Qt::Key_Return, Qt::ControlModifier);
  QTRY_COMPARE(QApplication::focusWidget(), Form_->MemoEingabe);
  for (int i = 0; i < 3; ++i)
    Key(Qt::Key_F6, Qt::NoModifier);
  QCOMPARE(QApplication::focusWidget(), Form_->MemoReInterleaving);
  Key(Qt::Key_Home, Qt::ControlModifier);
  for (int i = 0; i < 13; ++i)  // characters 0..11 are the first word
    Key(Qt::Key_Right, Qt::NoModifier);
  Key(Qt::Key_F2, Qt::NoModifier);
  QVERIFY(Form_->FormRechenweg->isVisible());
  QCOMPARE(Form_->FormRechenweg->Walkthrough().Kind, TWalkKind::Decoding);
  QCOMPARE(Form_->FormRechenweg->Walkthrough().WordIndex, std::size_t{1});
  Form_->FormRechenweg->close();
}

void TClassroomTest::rechenwegFollowsTheZoom() {
  const double normal = Form_->FormRechenweg->font().pointSizeF();
  Key(Qt::Key_Plus, Qt::ControlModifier);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(Form_->FormRechenweg->font().pointSizeF(), 1.5 * normal);
  Key(Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(Form_->FormRechenweg->font().pointSizeF(), normal);
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TClassroomTest)
#include "classroom_test.moc"
