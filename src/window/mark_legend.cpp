#include "mark_legend.h"

#include <QStringList>
#include <vector>

#include "repair_marks.h"
#include "text_box.h"

namespace korvalin {

namespace {

struct TLegendRow {
  TMarkKind Kind;
  const char16_t* Meaning;
  const char16_t* Look;  // the colour and the line of mark_colours.h in words
};

constexpr TLegendRow LegendRows[] = {
    {TMarkKind::Damaged, u"\u00fcberschrieben", u"gelb, mit Wellenlinie"},
    {TMarkKind::Corrected, u"korrigiert", u"hellblau, unterstrichen"},
    {TMarkKind::Uncorrectable, u"nicht korrigierbar", u"violett, durchgestrichen"},
    {TMarkKind::WrongOutput, u"falsch ausgegeben", u"rot, durchgestrichen und unterstrichen"},
    {TMarkKind::WordStripe, u"jedes 2. Codewort", u"grau, gepunktet unterstrichen"},
};

// The marked sample in front of each meaning, with a no-break space on either side so that the
// lines over and under it show clearly.
const QString Sample = QStringLiteral("\u00a0Ab\u00a0");

// Characters outside the alphabet carry a frame rather than a mark of their own (text_box.h).
constexpr const char16_t* OutsideMeaning = u"nicht im Alphabet";
constexpr const char16_t* OutsideLook = u"eingerahmt";

}  // namespace

void ShowMarkLegend(TTextBox& box) {
  box.setReadOnly(true);
  box.setFrameShape(QFrame::NoFrame);
  box.setFocusPolicy(Qt::NoFocus);
  box.setTextInteractionFlags(Qt::NoTextInteraction);
  box.viewport()->setAutoFillBackground(false);
  box.document()->setDocumentMargin(0);

  QStringList lines;
  std::vector<TMarkRange> marks;
  std::size_t start = 0;
  for (const TLegendRow& row : LegendRows) {
    const QString line = Sample + QLatin1Char(' ') + QString::fromUtf16(row.Meaning);
    marks.push_back({start, static_cast<std::size_t>(Sample.size()), row.Kind});
    start += static_cast<std::size_t>(line.size()) + 1;  // and the line break
    lines.append(line);
  }
  // The frame goes round the letters of the sample alone, as it does in the boxes.
  lines.append(Sample + QLatin1Char(' ') + QString::fromUtf16(OutsideMeaning));
  const TTextRun letters{start + 1, static_cast<std::size_t>(Sample.size()) - 2};
  box.SetText(lines.join(QLatin1Char('\n')));
  box.SetMarks(std::move(marks));
  box.ShowOutsideAlphabetFrames({letters});
}

QString MarkLegendDescription() {
  QStringList rows;
  for (const TLegendRow& row : LegendRows) {
    rows.append(QString::fromUtf16(row.Meaning) + QStringLiteral(": ") +
                QString::fromUtf16(row.Look));
  }
  rows.append(QString::fromUtf16(OutsideMeaning) + QStringLiteral(": ") +
              QString::fromUtf16(OutsideLook));
  return QStringLiteral("Markierungen in den Textfeldern: ") + rows.join(QStringLiteral("; "));
}

}  // namespace korvalin
