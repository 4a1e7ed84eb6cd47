#pragma once
// The about box: product, version, authorship, and two buttons that hand the web page and the
// mail address to the desktop shell. Created once at start-up and only shown and hidden; it is
// modeless, so the main window goes on working while it is open.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace korvalin {

class TShell;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // `shell` must outlive the box.
  explicit TAboutBox(TShell& shell, QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* AuthorLabel = nullptr;
  QLabel* Comments = nullptr;
  QPushButton* BitBtnSchliessen = nullptr;
  QPushButton* ButtonWebseite = nullptr;
  QPushButton* ButtonMail = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* Label1 = nullptr;

 public slots:
  void BitBtnSchliessenClick();
  void ButtonWebseiteClick();
  void ButtonMailClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void NameControlsForScreenReaders();

  TShell& Shell_;
  bool ShownBefore_ = false;
};

}  // namespace korvalin
