/*
 * Lays out a fixed-size box at given pixel positions and connects its three buttons to their
 * slots. The web and mail buttons carry their target as their caption, and a click hands that text
 * with a scheme in front to the shell. Closing only hides the box, so its position and the record
 * of its first showing last until the next one.
 */
#include "unit_about.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <utility>

#include "program_picture.h"
#include "shell.h"
#include "window_layout.h"

namespace korvalin {

// Every control gets the box or Panel1 as its Qt parent, which deletes it; the member pointers own
// nothing. CustomizeWindowHint drops the default window decorations, leaving the title and close
// button named here.
TAboutBox::TAboutBox(TShell& shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Shell_(shell) {
  setWindowTitle(QStringLiteral("Info"));
  setModal(false);
  setFixedSize(503, 432);
  setFont(WindowFont());

  // A lowered outer bevel around a raised inner one.
  Panel1 = Place(new QFrame(this), 8, 8, 401, 273);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // One pixel inside Panel1 on each side (1 + 399 + 1 = 401). Created before its siblings, it lies
  // beneath them; raised above, it would take the buttons' clicks.
  auto* inner_bevel = Place(new QFrame(Panel1), 1, 1, 399, 271);
  inner_bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);

  ProgramIcon = Place(new QLabel(Panel1), 8, 8, 121, 73);
  ProgramIcon->setPixmap(QPixmap::fromImage(PaintProgramPicture()));
  // Fits the 200 x 147 picture to the 121 x 73 label, scaling width and height separately.
  ProgramIcon->setScaledContents(true);
  ProductName = Place(new QLabel(QStringLiteral("Korvalin"), Panel1), 136, 16, 123, 13);
  Version = Place(
      new QLabel(QStringLiteral("Version " KORVALIN_VERSION " \u00b7 Lizenz: GPL-3.0-or-later"),
                 Panel1),
      136, 40, 53, 13);
  AuthorLabel = Place(new QLabel(QStringLiteral("Korvalin contributors\n"
                                                "Ein Lehrprogramm zu Reed-Solomon-Codes\n"
                                                "und Interleaving"),
                                 Panel1),
                      8, 88, 263, 39);
  AuthorLabel->setWordWrap(true);
  AuthorLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ButtonWebseite =
      Place(new QPushButton(QStringLiteral(KORVALIN_WEB_HOST), Panel1), 40, 136, 97, 25);
  // Leaves this button out of the Tab order; a click still gives it the focus.
  ButtonWebseite->setFocusPolicy(Qt::ClickFocus);
  ButtonMail =
      Place(new QPushButton(QStringLiteral(KORVALIN_MAIL_ADDRESS), Panel1), 184, 136, 153, 25);
  Comments = Place(new QLabel(QString(), Panel1), 8, 184, 185, 13);
  for (QLabel* label : {ProductName, Version, Comments})
    FitToText(label);
  Label1 = Place(new QLabel(QString(), Panel1), 8, 224, 151, 26);
  Label1->setWordWrap(true);
  BitBtnSchliessen = Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                           QStringLiteral("&Schlie\u00dfen"), this),
                           16, 304, 89, 25);
  for (QPushButton* button : {ButtonWebseite, ButtonMail, BitBtnSchliessen}) {
    button->setDefault(false);
    button->setAutoDefault(true);  // Enter presses the button that has the focus
  }
  // Tests and accessibility tools find the controls by these names.
  const std::pair<QObject*, const char*> names[] = {
      {Panel1, "Panel1"},
      {ProductName, "ProductName"},
      {Version, "Version"},
      {AuthorLabel, "AuthorLabel"},
      {Comments, "Comments"},
      {BitBtnSchliessen, "BitBtnSchliessen"},
      {ButtonWebseite, "ButtonWebseite"},
      {ButtonMail, "ButtonMail"},
      {ProgramIcon, "ProgramIcon"},
      {Label1, "Label1"},
  };
  for (const auto& [object, name] : names)
    object->setObjectName(QLatin1String(name));
  setObjectName(QStringLiteral("AboutBox"));
  QWidget::setTabOrder(ButtonMail, BitBtnSchliessen);
  ButtonMail->setFocus();  // the first tab stop takes the focus at the first activation

  connect(BitBtnSchliessen, &QPushButton::clicked, this, &TAboutBox::BitBtnSchliessenClick);
  connect(ButtonWebseite, &QPushButton::clicked, this, &TAboutBox::ButtonWebseiteClick);
  connect(ButtonMail, &QPushButton::clicked, this, &TAboutBox::ButtonMailClick);
}

// Without WA_DeleteOnClose, close() hides the box and keeps the object for the next show.
void TAboutBox::BitBtnSchliessenClick() {
  close();
}

// The caption is the address itself, so changing the button's text changes what opens.
void TAboutBox::ButtonWebseiteClick() {
  Shell_.Open(QStringLiteral("http://") + ButtonWebseite->text(), TShowMode::Maximized);
}

void TAboutBox::ButtonMailClick() {
  Shell_.Open(QStringLiteral("Mailto:") + ButtonMail->text(), TShowMode::Maximized);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  // The box has no cancel button, so Escape presses none and leaves it open.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Accepted here, the key reaches neither QDialog, whose handler would reject and hide the box,
    // nor a parent widget.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
  if (!ShownBefore_) {
    // Centred on the screen at its first showing; later it reappears where it was left.
    ShownBefore_ = true;
    // The constructor has already fixed the size, so the centred position fits the final box. The
    // flag also keeps a restore from the minimised state, which sends another show event, from
    // moving it.
    CentreOnScreen(this);
  }
  QDialog::showEvent(event);
}

}  // namespace korvalin
