// The decision between a web address, a mail address and a local file, made for every target
// that the windows hand to the desktop shell.

#include <QDir>
#include <QTest>
#include <QUrl>

#include "shell.h"

namespace korvalin {

class TShellTest : public QObject {
  Q_OBJECT

 private slots:
  void desktopAddress_data();
  void desktopAddress();
};

void TShellTest::desktopAddress_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<bool>("local_file");
  QTest::addColumn<QString>("address");  // the address, or the file relative to the working dir
  QTest::newRow("web page") << QStringLiteral("http://example.org") << false
                            << QStringLiteral("http://example.org");
  // The about box writes "Mailto:"; QUrl keeps the scheme in small letters, as launchers expect.
  QTest::newRow("mail") << QStringLiteral("Mailto:korvalin@example.org") << false
                        << QStringLiteral("mailto:korvalin@example.org");
  QTest::newRow("mail, capitals in the address")
      << QStringLiteral("Mailto:Jemand@Example.NET") << false
      << QStringLiteral("mailto:Jemand@Example.NET");
  QTest::newRow("help file") << QStringLiteral("Korvalin.chm") << true
                             << QStringLiteral("Korvalin.chm");
  QTest::newRow("file with a blank")
      << QStringLiteral("Hilfe Korvalin.chm") << true << QStringLiteral("Hilfe Korvalin.chm");
  QTest::newRow("file in a folder")
      << QStringLiteral("hilfe/Korvalin.chm") << true << QStringLiteral("hilfe/Korvalin.chm");
  // One letter before a colon is a drive letter, not a scheme.
  QTest::newRow("drive letter") << QStringLiteral("C:Korvalin.chm") << true
                                << QStringLiteral("C:Korvalin.chm");
}

void TShellTest::desktopAddress() {
  QFETCH(QString, target);
  QFETCH(bool, local_file);
  QFETCH(QString, address);

  const QUrl url = DesktopAddress(target);

  QCOMPARE(url.isLocalFile(), local_file);
  if (local_file) {
    QCOMPARE(url.toLocalFile(), QDir::current().absoluteFilePath(address));
  } else {
    QCOMPARE(url.toString(), address);
  }
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TShellTest)
#include "shell_test.moc"
