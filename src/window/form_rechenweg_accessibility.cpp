#include "form_rechenweg_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QTextBrowser>

#include "accessible_text.h"
#include "form_rechenweg.h"

namespace korvalin {

namespace {

// A plain top-level QWidget is announced as a client area; the Rechenweg is a window of its own
// and is announced as one, with its title, like the main window.
QAccessibleInterface* RechenwegWindowAccessible(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(TFormRechenweg::staticMetaObject.className())) return nullptr;
  auto* form = qobject_cast<TFormRechenweg*>(object);
  return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace

void NameRechenwegControlsForScreenReaders(TFormRechenweg& form) {
  static const bool factory_installed = [] {
    QAccessible::installFactory(&RechenwegWindowAccessible);
    return true;
  }();
  Q_UNUSED(factory_installed);
  // The window's name is its title, which names the word shown; the description adds the keys.
  form.setAccessibleDescription(QStringLiteral(
      "Rechenweg eines Codeworts. Tasten: Tab wechselt zwischen Text und Kn\u00f6pfen, "
      "Strg+Bild auf und Strg+Bild ab zeigen das vorige und das n\u00e4chste Codewort, "
      "Alt+C die Codierung, Alt+D die Decodierung, Alt+S schaltet Selbst rechnen ein und aus, "
      "Esc schlie\u00dft das Fenster"));
  Describe(form.TextRechenweg, QStringLiteral("Rechenweg"),
           QStringLiteral("Rechenweg des gew\u00e4hlten Codeworts, Schritt f\u00fcr Schritt; "
                          "nur lesbar, Bild auf und Bild ab bl\u00e4ttern"));
  // The names are the captions without the dots, which a screen reader would read as noise.
  Describe(form.BitBtnVoriges, QStringLiteral("Voriges Wort"),
           QStringLiteral("Zeigt das vorige Codewort (Alt+V, Strg+Bild auf)"));
  Describe(form.BitBtnNaechstes, QStringLiteral("N\u00e4chstes Wort"),
           QStringLiteral("Zeigt das n\u00e4chste Codewort (Alt+N, Strg+Bild ab)"));
  Describe(form.BitBtnCodierung, QStringLiteral("Codierung"),
           QStringLiteral("Zeigt, wie die Pr\u00fcfzeichen dieses Worts berechnet wurden (Alt+C)"));
  Describe(form.BitBtnDecodierung, QStringLiteral("Decodierung"),
           QStringLiteral("Zeigt, wie der Decoder dieses Wort gepr\u00fcft hat (Alt+D)"));
  Describe(form.BitBtnArbeitsblaetter, QStringLiteral("Arbeitsbl\u00e4tter"),
           QStringLiteral("\u00d6ffnet den Dialog, der Arbeitsbl\u00e4tter mit eigenen Aufgaben "
                          "f\u00fcr jeden Sch\u00fcler schreibt (Alt+B)"));
  Describe(form.BitBtnKopieren, QStringLiteral("Kopieren"),
           QStringLiteral("Kopiert den Rechenweg als Text in die Zwischenablage (Alt+I)"));
  Describe(form.BitBtnDrucken, QStringLiteral("Drucken"),
           QStringLiteral("Druckt den Rechenweg (Alt+U)"));
  Describe(form.BitBtnPdf, QStringLiteral("Als PDF speichern"),
           QStringLiteral("Speichert den Rechenweg als PDF-Datei (Alt+P)"));
  Describe(form.CheckSelbst, QStringLiteral("Selbst rechnen"),
           QStringLiteral("Macht aus dem Rechenweg eine \u00dcbung: jede Zahl selbst rechnen, "
                          "Enter pr\u00fcft, Strg+H gibt einen Hinweis (Alt+S)"));
  Describe(form.BitBtnSchliessen, QStringLiteral("Schlie\u00dfen"),
           QStringLiteral("Schlie\u00dft das Fenster (Alt+L, Esc)"));
  Describe(
      form.BitBtnBlock, QStringLiteral("Blockansicht"),
      QStringLiteral("Zeigt alle Codew\u00f6rter als Tabelle, dieses Wort gew\u00e4hlt (Alt+B)"));
}

}  // namespace korvalin
