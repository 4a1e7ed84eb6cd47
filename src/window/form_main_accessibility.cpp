/*
 * Gives the main window's controls their German names and descriptions for screen readers in a
 * single pass. Fixed texts stand here, while those of the two radio buttons come from the code
 * shapes and that of the legend from the mark legend; at the end the captions are tied to their
 * boxes as buddies. The controls must already exist, so CreateControls calls this after
 * PlaceControls. As it runs once while the window is built, a description has to hold for the
 * whole run and not just for one stage.
 */
#include "form_main_accessibility.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "accessible_text.h"
#include "code_kind.h"
#include "form_main.h"
#include "mark_legend.h"
#include "text_box.h"

namespace korvalin {

void NameControlsForScreenReaders(TFormMain& form) {
  // The keys are plain text here, not read from the actions: whoever changes a shortcut in
  // CreateControls or CreateKeyboardCommands must change this sentence too.
  form.setAccessibleDescription(QStringLiteral(
      "Tasten: F6 und Umschalt+F6 wechseln zwischen allen Bedienelementen, Strg+Eingabe f\u00fchrt "
      "den n\u00e4chsten Schritt aus, Strg+Plus und Strg+Minus vergr\u00f6\u00dfern und "
      "verkleinern, Strg+0 stellt 100 % ein, F2 zeigt den Rechenweg des Codeworts an der "
      "Schreibmarke, F3 die Blockansicht"));
  form.menuBar()->setAccessibleName(QStringLiteral("Men\u00fc"));
  Describe(form.MemoEingabe, QStringLiteral("Eingabe"),
           QStringLiteral("Zu sendender Text: Buchstaben A bis Z, Leerzeichen und , . ? !"));
  Describe(form.MemoRSC, QStringLiteral("Codierung"),
           QStringLiteral("Codew\u00f6rter: je Wort zuerst die Pr\u00fcfzeichen, dann die "
                          "Datenzeichen; nur lesbar"));
  // Not called read-only like the other display boxes: SetFocusOrder starts it read-only, but
  // after the interleaving step its characters can be overwritten.
  Describe(
      form.MemoInterLeaving, QStringLiteral("Interleaving"),
      QStringLiteral("Gesendeter Text, spaltenweise aus den Codew\u00f6rtern gelesen; nach "
                     "dem Interleaving hier Zeichen \u00fcberschreiben, um Fehler einzubauen"));
  Describe(form.MemoReInterleaving, QStringLiteral("Re-Interleaving"),
           QStringLiteral("Empfangene Codew\u00f6rter, wieder in ihrer Reihenfolge; nur lesbar"));
  Describe(form.MemoAusgabe, QStringLiteral("Ausgabe"),
           QStringLiteral("Decodierter Text; nur lesbar"));
  Describe(form.Edit, QStringLiteral("Statistik"),
           QStringLiteral("Wie viele Fehler der Decoder korrigiert hat; nur lesbar"));
  Describe(form.BitBtnOk, QString(),
           QStringLiteral("F\u00fchrt den n\u00e4chsten Schritt aus (Strg+Eingabe)"));
  Describe(form.BitBtnLoeschen, QStringLiteral("L\u00f6schen"),
           QStringLiteral("Leert das Eingabefeld"));
  // The hint's arrow points at the interleaved box; read aloud it would be noise.
  Describe(form.LabelHinweis,
           QStringLiteral("Hier k\u00f6nnen Fehler durch Ersetzen von Buchstaben eingebaut werden"),
           QStringLiteral("Hinweis zum Textfeld Interleaving"));
  // Its name is the hint itself.
  Describe(form.LabelEingabeHinweis, QString(), QStringLiteral("Hinweis zum Textfeld Eingabe"));
  Describe(form.GroupBox, QStringLiteral("Code"),
           QStringLiteral("Welcher Code den n\u00e4chsten Lauf sch\u00fctzt"));
  // The description is a view of UTF-32 text, which need not end in a zero, so its length is
  // passed along.
  const auto description = [](TCodeKind kind) {
    const std::u32string_view text = ShapeOf(kind).Description;
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
  };
  // The same pairing as in PlaceControls and the click slots: the first button is the single-error
  // code, the second the double-error code.
  Describe(form.RadioButton1, QString(), description(TCodeKind::SingleError));
  Describe(form.RadioButton2, QString(), description(TCodeKind::DoubleError));
  Describe(form.Legende, QStringLiteral("Legende"), MarkLegendDescription());
  // The labels above the boxes name them for the desktop's relations as well.
  form.LabelEingabe->setBuddy(form.MemoEingabe);
  // The captions contain no "&", so a buddy adds no Alt shortcut here.
  form.LabelRSC->setBuddy(form.MemoRSC);
  form.LabelInterleaving->setBuddy(form.MemoInterLeaving);
  form.LabelReInterleaving->setBuddy(form.MemoReInterleaving);
  form.LabelAusgabe->setBuddy(form.MemoAusgabe);
}

}  // namespace korvalin
