// Qt's own dialogs speak German once the program has loaded Qt's translations, also where the
// desktop speaks English: the buttons of a real file dialog and of a message box, read while
// the dialog is open and then answered, so that the test never waits on a modal dialog.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "dialogs.h"
#include "qt_translations.h"

namespace korvalin {

namespace {

// The captions of the buttons of the modal dialog open now, without their "&" marks; closes it.
QStringList CaptionsOfOpenDialog() {
  QStringList captions;
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr) return captions;
  for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    if (button->isVisible()) captions.append(button->text().remove(QLatin1Char('&')));
  }
  dialog->reject();
  return captions;
}

}  // namespace

class TQtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void fileDialogSpeaksGerman();
  void messageBoxButtonsSpeakGerman();
};

void TQtTranslationsTest::initTestCase() {
  // A desktop that speaks English, as the program may meet one.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QVERIFY(InstallGermanQtTranslations(*qApp));
}

void TQtTranslationsTest::fileDialogSpeaksGerman() {
  // Qt's own file dialog, as the program's PDF dialog shows it wherever the desktop offers no
  // dialog of its own (here, and on any desktop without a platform theme).
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
  TMessageBoxDialogs dialogs;
  QStringList captions;
  QTimer::singleShot(100, [&captions] { captions = CaptionsOfOpenDialog(); });
  const std::optional<QString> answer = dialogs.AskPdfFileName(QStringLiteral("rechenweg.pdf"));
  QVERIFY(!answer.has_value());  // cancelled
  QVERIFY2(captions.contains(QStringLiteral("Speichern")), qPrintable(captions.join(u'|')));
  QVERIFY2(captions.contains(QStringLiteral("Abbrechen")), qPrintable(captions.join(u'|')));
  QVERIFY(!captions.contains(QStringLiteral("Save")));
  QVERIFY(!captions.contains(QStringLiteral("Cancel")));
}

void TQtTranslationsTest::messageBoxButtonsSpeakGerman() {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Rechenweg"),
                  QStringLiteral("Den Rechenweg speichern?"),
                  QMessageBox::Save | QMessageBox::Cancel | QMessageBox::Close);
  QStringList captions;
  QTimer::singleShot(0, [&captions] { captions = CaptionsOfOpenDialog(); });
  box.exec();
  captions.sort();
  QCOMPARE(captions, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Schlie\u00dfen"),
                                  QStringLiteral("Speichern")}));
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TQtTranslationsTest)
#include "qt_translations_test.moc"
