// burst_chart OUT.png OUT.csv
//
// Measures how often a burst of wrong characters is fully repaired, with and without
// interleaving, for both codes (see burst_trials.h), writes the numbers as CSV and draws them as
// the chart of the help page "Diagramm: Fehlerbündel". Runs on Qt's offscreen platform, so it
// needs no display.

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <locale>
#include <string>

#include "burst_trials.h"

namespace {

using korvalin::TBurstCurve;
using korvalin::TBurstPoint;

// The layout uses fixed pixel positions: two panels of 340 x 360 starting at x = 78 and x = 502
// end at 842 and 490, and the axis title below them ends at 538. A change to panel sizes or gaps
// has to fit these limits too.
constexpr int ImageWidth = 860;
constexpr int ImageHeight = 560;
const QColor WithColor(31, 100, 180);
const QColor WithoutColor(214, 82, 18);
const QColor GridColor(222, 222, 222);
const QColor InkColor(40, 40, 40);

// Zero runs give 0.0 instead of a division by zero. The factor 100.0 comes first so that the whole
// calculation is in floating point: 1 of 8 gives 12.5.
double Percent(int repaired, int runs) {
  return runs > 0 ? 100.0 * repaired / runs : 0.0;
}

// Sizes are in pixels, not points, because the text rectangles of the chart are fixed in pixels as
// well. The style hint picks another sans serif font where the named family is not installed.
QFont Font(int pixel_size, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

// A tick step of 1, 2 or 5 times a power of ten that gives at most about ten ticks.
int TickStep(int span) {
  // Tries 1, 2, 5, 10, 20, 50 and so on until the span holds at most ten whole steps. For a span
  // of 48 the quotients are 48, 24 and 9, so the step is 5. A span of 0 returns 1, so the result
  // is never 0 and the tick loop always advances.
  int step = 1;
  for (;;) {
    for (const int factor : {1, 2, 5}) {
      if (span / (step * factor) <= 10) return step * factor;
    }
    step *= 10;
  }
}

// Writes one row per measured point, in the column order of the header. Returns false if the file
// cannot be opened or if a later write fails.
bool WriteCsv(const char* path, const std::array<TBurstCurve, 2>& curves) {
  std::ofstream out(path);
  if (!out) return false;
  // The classic locale keeps a point as decimal separator and no digit grouping; a comma from
  // another locale would split a percentage into two columns.
  out.imbue(std::locale::classic());
  out << "code,words,burst_length,runs,repaired_with_interleaving,repaired_without_interleaving,"
         "percent_with_interleaving,percent_without_interleaving\n";
  out << std::fixed << std::setprecision(1);
  for (const TBurstCurve& curve : curves) {
    for (const TBurstPoint& point : curve.Points) {
      out << (curve.TwoErrorMode ? 2 : 1) << ',' << curve.Words << ',' << point.Length << ','
          << point.Runs << ',' << point.RepairedInterleaved << ',' << point.RepairedCodeOrder << ','
          << Percent(point.RepairedInterleaved, point.Runs) << ','
          << Percent(point.RepairedCodeOrder, point.Runs) << '\n';
    }
  }
  // Closing flushes the buffer, so an error that shows only then, such as a full disk, still
  // reaches the return value. Left to the destructor, it would go unnoticed.
  out.close();
  return static_cast<bool>(out);
}

// One panel: the two curves of one code inside `frame`.
void DrawPanel(QPainter& painter, const QRectF& frame, const TBurstCurve& curve) {
  // With W words the axis runs to 3W, which puts the guaranteed length at one third (W) or two
  // thirds (2W) of the width: for W = 10 at 10 or 20 of 30. W must be at least 1, because to_x
  // divides by x_max.
  const int words = static_cast<int>(curve.Words);
  const int guaranteed = curve.TwoErrorMode ? 2 * words : words;
  const int x_max = 3 * words;
  const QFontMetrics small_metrics(Font(13));

  // Panel title above the plot area: the code, then its words.
  painter.setPen(InkColor);
  painter.setFont(Font(15, true));
  painter.drawText(QRectF(frame.left(), frame.top() - 50, frame.width(), 22), Qt::AlignCenter,
                   curve.TwoErrorMode ? QStringLiteral("2-Fehler-Korrektur")
                                      : QStringLiteral("1-Fehler-Korrektur"));
  painter.setFont(Font(13));
  painter.drawText(QRectF(frame.left(), frame.top() - 29, frame.width(), 20), Qt::AlignCenter,
                   (curve.TwoErrorMode ? QStringLiteral("%1 Codew\u00f6rter aus 8 + 4 Zeichen")
                                       : QStringLiteral("%1 Codew\u00f6rter aus 4 + 2 Zeichen"))
                       .arg(words));

  const auto to_x = [&](double b) { return frame.left() + frame.width() * b / x_max; };
  // Pixel rows count downwards, so the percentage is taken off the bottom edge: in a frame from
  // 130 to 490, 50 % lies at y = 310.
  const auto to_y = [&](double percent) {
    return frame.bottom() - frame.height() * percent / 100.0;
  };

  // Grid and axis labels.
  painter.setFont(Font(13));
  for (int percent = 0; percent <= 100; percent += 20) {
    const double y = to_y(percent);
    painter.setPen(QPen(GridColor, 1));
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    painter.setPen(InkColor);
    painter.drawText(QRectF(frame.left() - 46, y - 10, 38, 20), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(percent));
  }
  const int step = TickStep(x_max);
  // The last tick can fall short of the right edge when the step does not divide x_max: at x_max =
  // 48 and step 5 it stands at 45.
  for (int b = 0; b <= x_max; b += step) {
    const double x = to_x(b);
    painter.setPen(QPen(GridColor, 1));
    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    painter.setPen(InkColor);
    painter.drawLine(QPointF(x, frame.bottom()), QPointF(x, frame.bottom() + 5));
    painter.drawText(QRectF(x - 30, frame.bottom() + 7, 60, 18), Qt::AlignHCenter | Qt::AlignTop,
                     QString::number(b));
  }
  // The axes come after the grid, since the grid lines for 0 lie on the same pixels and would
  // otherwise cover them.
  painter.setPen(QPen(InkColor, 1.2));
  painter.drawLine(frame.bottomLeft(), frame.bottomRight());
  painter.drawLine(frame.bottomLeft(), frame.topLeft());
  painter.drawText(QRectF(frame.left(), frame.bottom() + 28, frame.width(), 20),
                   Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("L\u00e4nge des Fehlerb\u00fcndels (Zeichen)"));

  // The length up to which interleaving guarantees the repair, labelled on its right, where
  // both curves have fallen.
  const double guarantee_x = to_x(guaranteed);
  painter.setPen(QPen(QColor(120, 120, 120), 1.2, Qt::DashLine));
  painter.drawLine(QPointF(guarantee_x, frame.top()), QPointF(guarantee_x, frame.bottom()));
  const QString guarantee_label =
      (curve.TwoErrorMode ? QStringLiteral("immer repariert\nbis 2W = %1")
                          : QStringLiteral("immer repariert\nbis W = %1"))
          .arg(guaranteed);
  const QRectF label_frame(guarantee_x + 7, to_y(62), 200, 40);
  // Measured with the same font, flags and frame as the text drawn below, so that the white patch
  // covers just the grid behind the label. The curves are drawn later and stay visible across it.
  const QRectF label_ink =
      painter.boundingRect(label_frame, Qt::AlignLeft | Qt::AlignVCenter, guarantee_label);
  painter.fillRect(label_ink.adjusted(-4, -2, 4, 2), Qt::white);
  painter.setPen(QColor(90, 90, 90));
  painter.drawText(label_frame, Qt::AlignLeft | Qt::AlignVCenter, guarantee_label);

  // The two curves.
  const auto draw_curve = [&](QColor color, Qt::PenStyle style, auto percent_of) {
    QPainterPath path;
    for (const TBurstPoint& point : curve.Points) {
      const QPointF at(to_x(static_cast<double>(point.Length)), to_y(percent_of(point)));
      // The first point has to start the path, as a line added to an empty path would begin at the
      // image's corner (0, 0).
      if (path.elementCount() == 0) {
        path.moveTo(at);
      } else {
        path.lineTo(at);
      }
    }
    painter.setPen(QPen(color, 2.4, style, Qt::RoundCap, Qt::RoundJoin));
    // Without this the path would be filled: the legend of the first panel leaves a white brush
    // set, which the second panel's curves would inherit.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  };
  painter.save();
  // Clipping cuts off points beyond x_max. The margin of 3 pixels keeps the thick lines whole
  // where they run along 0 % or 100 %.
  painter.setClipRect(frame.adjusted(-3, -3, 3, 3));
  draw_curve(WithoutColor, Qt::DashLine,
             [](const TBurstPoint& point) { return Percent(point.RepairedCodeOrder, point.Runs); });
  // Drawn last, so the solid line lies on top where both curves coincide.
  draw_curve(WithColor, Qt::SolidLine, [](const TBurstPoint& point) {
    return Percent(point.RepairedInterleaved, point.Runs);
  });
  painter.restore();

  // Without interleaving the curve falls within a few characters: a dot on each of its points
  // down to the first at 0 makes the fall readable.
  painter.setPen(Qt::NoPen);
  painter.setBrush(WithoutColor);
  for (const TBurstPoint& point : curve.Points) {
    const double percent = Percent(point.RepairedCodeOrder, point.Runs);
    painter.drawEllipse(QPointF(to_x(static_cast<double>(point.Length)), to_y(percent)), 3.2, 3.2);
    // Checked after drawing, so that the first point at 0 gets its dot as well.
    if (point.RepairedCodeOrder == 0) break;
  }

  // Legend in the upper right corner, where both curves have fallen.
  const QString with_text = QStringLiteral("mit Interleaving");
  const QString without_text = QStringLiteral("ohne Interleaving");
  const int text_width = std::max(small_metrics.horizontalAdvance(with_text),
                                  small_metrics.horizontalAdvance(without_text));
  // The 52 pixels beside the text hold the line sample (8 to 36), a gap up to 42 and the right
  // margin. The box ends 10 pixels inside the frame.
  const QRectF box(frame.right() - text_width - 62, frame.top() + 10, text_width + 52, 50);
  painter.setPen(QPen(QColor(190, 190, 190), 1));
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  const auto legend_row = [&](double y, QColor color, Qt::PenStyle style, const QString& text) {
    painter.setPen(QPen(color, 2.4, style, Qt::FlatCap));
    painter.drawLine(QPointF(box.left() + 8, y), QPointF(box.left() + 36, y));
    painter.setPen(InkColor);
    painter.drawText(QRectF(box.left() + 42, y - 10, text_width + 8, 20),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
  };
  // Must stay the font of small_metrics, from which the width of the box was worked out.
  painter.setFont(Font(13));
  legend_row(box.top() + 15, WithColor, Qt::SolidLine, with_text);
  legend_row(box.top() + 35, WithoutColor, Qt::DashLine, without_text);
}

QImage DrawChart(const std::array<TBurstCurve, 2>& curves) {
  QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the background has to be filled before painting.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  painter.setPen(InkColor);
  painter.setFont(Font(19, true));
  painter.drawText(QRectF(0, 12, ImageWidth, 28), Qt::AlignCenter,
                   QStringLiteral("Fehlerb\u00fcndel: Wie oft wird der Text vollst\u00e4ndig "
                                  "repariert?"));
  painter.setFont(Font(13));
  painter.setPen(QColor(90, 90, 90));
  // The caption takes the number of runs from the first point of the first curve and states it for
  // every length in both panels, which relies on main measuring both with the same count. Without
  // points it shows 0.
  painter.drawText(QRectF(0, 42, ImageWidth, 20), Qt::AlignCenter,
                   QStringLiteral("Beispieltext mit %1 Zeichen, je L\u00e4nge %2 zuf\u00e4llige "
                                  "B\u00fcndel an zuf\u00e4lliger Stelle")
                       .arg(korvalin::ChartText.size())
                       .arg(curves[0].Points.empty() ? 0 : curves[0].Points.front().Runs));

  // The y axis title, turned, left of the first panel.
  painter.save();
  painter.setPen(InkColor);
  painter.setFont(Font(14));
  // Moves the origin to the vertical middle of the panels (130 + 360 / 2) before turning, so the
  // text rectangle can be centred on it. The restore below is essential, or the panels would be
  // drawn turned too.
  painter.translate(20, 130 + 180);
  painter.rotate(-90);
  painter.drawText(QRectF(-180, -10, 360, 22), Qt::AlignCenter,
                   QStringLiteral("Vollst\u00e4ndig repariert (%)"));
  painter.restore();

  constexpr double panel_width = 340;
  DrawPanel(painter, QRectF(78, 130, panel_width, 360), curves[0]);
  DrawPanel(painter, QRectF(78 + panel_width + 84, 130, panel_width, 360), curves[1]);
  painter.end();
  return image;
}

}  // namespace

// Exit codes: 2 for a wrong number of arguments, 1 for a file that cannot be written, 0 on
// success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: burst_chart OUT.png OUT.csv\n");
    return 2;
  }
  // Has to happen before QGuiApplication is constructed, which is when Qt chooses its platform. A
  // value already set by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Not used by name, but fonts and font metrics need a living application object while the chart
  // is drawn.
  const QGuiApplication app(argc, argv);

  // The order matters: DrawChart puts the first curve in the left panel and the second in the
  // right.
  const std::array<TBurstCurve, 2> curves = {
      korvalin::MeasureBursts(korvalin::ChartText, false, korvalin::ChartRuns, korvalin::ChartSeed),
      korvalin::MeasureBursts(korvalin::ChartText, true, korvalin::ChartRuns, korvalin::ChartSeed)};

  // The CSV is written first, so it remains in place if saving the image fails afterwards.
  if (!WriteCsv(argv[2], curves)) {
    std::fprintf(stderr, "burst_chart: cannot write %s\n", argv[2]);
    return 1;
  }
  // The format is given explicitly, so it does not depend on the file name's extension.
  if (!DrawChart(curves).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "burst_chart: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
