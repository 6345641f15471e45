#include "window/CurveWindow.h"
#include "support/FakePlatform.h"
#include "view/CurveAxes.h"
#include "window/CurveChart.h"
#include "window/CurveLegend.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace qorwin;
using namespace Qt::StringLiterals;

namespace {

// Two curves as the reader leaves them in the data list, with entries that give no point.
const qor::TextList TwoCurves{
    "V1",          "20;85.1;-12.5", "",          "21;85,3;-13,0", "22;85.6;-13.4", "V2",
    "20;70.2;5.0", "0;70.3;4.9",    "Hz;dB;deg", "21;70.4",       "22;70.5;4.6"};

// TwoCurves with another second value of V2, within the same axes.
const qor::TextList TwoCurvesOneChanged{"V1", "20;85.1;-12.5", "21;85,3;-13,0", "22;85.6;-13.4",
                                        "V2", "20;70.2;5.0",   "21;70.9",       "22;70.5;4.6"};

// The points a series draws, in the curves' units.
QList<QPointF> Points(const ChartSeries &series) {
    return InHertz(series.drawn);
}

// The texts of an axis's labels, in order.
QStringList LabelsOf(const ChartAxis &axis) {
    QStringList texts;
    for (const AxisLabel &label : axis.labels)
        texts << label.text;
    return texts;
}

// Where the chart draws the text; an empty rectangle when it draws no such text.
QRectF AreaOf(const CurveChart &chart, const QString &text) {
    for (const PlacedText &placed : chart.Layout().texts)
        if (placed.text == text)
            return placed.area;
    return {};
}

// The names the legend shows, in order: the curves', then the key's.
QStringList LegendNames(const CurveChart &chart) {
    QStringList names;
    for (const LegendEntry &entry : chart.Legend().Entries())
        names << entry.name;
    return names;
}

// True when the image holds more than one colour, that is when something was drawn on it.
bool HasDrawing(const QImage &image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

// True when some pixel of the image within `area` passes `test`.
bool AnyPixel(const QImage &image, QRect area, const std::function<bool(QColor)> &test) {
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

bool NearColour(QColor colour, QColor wanted) {
    return std::abs(colour.red() - wanted.red()) + std::abs(colour.green() - wanted.green()) +
               std::abs(colour.blue() - wanted.blue()) <
           60;
}

// A curve of `count` points evenly spread over the logarithmic frequency axis from 20 Hz on.
qor::TextList LogSpreadCurve(int count, const std::function<double(int)> &value) {
    qor::TextList data{"V1"};
    for (int i = 0; i < count; ++i)
        data.push_back(QStringLiteral("%1;%2")
                           .arg(20.0 * std::pow(1000.0, double(i) / count), 0, 'f', 9)
                           .arg(value(i))
                           .toStdString());
    return data;
}

// True when every point of `part` is one of `whole`, in the same order.
bool InOrderOf(const QList<QPointF> &part, const QList<QPointF> &whole) {
    qsizetype next = 0;
    for (const QPointF &point : part) {
        while (next < whole.size() && whole[next] != point)
            ++next;
        if (next++ == whole.size())
            return false;
    }
    return true;
}

void SendMouse(QWidget *target, QEvent::Type type, QPointF position) {
    QMouseEvent event(type, position, target->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

class CurveWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<FakePlatform> platform_;
    std::unique_ptr<CurveWindow> window_;

    CurveChart *view() const { return window_->findChild<CurveChart *>(); }
    // The chart's point in the pixels of its widget, which it fills.
    static QPoint InView(QPointF chartPoint) { return chartPoint.toPoint(); }

    // Drags the mouse from one point of the chart to another.
    void Drag(QPointF from, QPointF to) const {
        QWidget *viewport = view();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, InView(from));
        QTest::mouseMove(viewport, InView(to));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, InView(to));
    }

    // Drags the mouse over the second quarter of the plot area, both ways.
    void DragOverTheMiddle() const {
        const QRectF area = window_->Chart().PlotArea();
        Drag(area.topLeft() + QPointF(area.width() / 4, area.height() / 4), area.center());
    }

    // The texts the chart shows besides the legend: axis labels and titles.
    QStringList LabelTexts() const {
        QStringList texts;
        for (const PlacedText &text : window_->Chart().Layout().texts)
            texts << text.text;
        return texts;
    }

    // The axes of TwoCurves when nothing is zoomed.
    void ExpectWholeView() const {
        const CurveChart &chart = window_->Chart();
        QCOMPARE(chart.Frequencies().min, 10.0);
        QCOMPARE(chart.Frequencies().max, 100.0);
        QCOMPARE(chart.ValueAxis().min, 70.0);
        QCOMPARE(chart.ValueAxis().max, 86.0);
        QCOMPARE(chart.PhaseAxis().min, -180.0);
        QCOMPARE(chart.PhaseAxis().max, 180.0);
    }

  private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        platform_ = std::make_unique<FakePlatform>();
        window_ = std::make_unique<CurveWindow>(*platform_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() {
        window_.reset();
        platform_.reset();
    }

    void escapeClosesTheWindow() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
    }

    // Every curve's legend entry carries its own name; the key says once what solid and dashed
    // lines are.
    void oneSeriesPerCurveWithItsPoints() {
        window_->ShowData(TwoCurves, {"Woofer", "Tweeter  "});
        const CurveChart &chart = window_->Chart();
        QCOMPARE(chart.ValueSeries().size(), 2);
        QCOMPARE(chart.Legend().CurveCount(), 2);
        QCOMPARE(LegendNames(chart),
                 QStringList({u"V1 Woofer"_s, u"V2 Tweeter"_s, u"durchgezogen: Pegel"_s,
                              u"gestrichelt: Phase"_s}));
        QCOMPARE(chart.Legend().Entries()[2].pen.style(), Qt::SolidLine);
        QCOMPARE(chart.Legend().Entries()[3].pen.style(), Qt::DashLine);
        QCOMPARE(Points(chart.ValueSeries()[0]),
                 (QList<QPointF>{{20, 85.1}, {21, 85.3}, {22, 85.6}}));
        QCOMPARE(Points(chart.ValueSeries()[1]),
                 (QList<QPointF>{{20, 70.2}, {21, 70.4}, {22, 70.5}}));
        QCOMPARE(chart.PhaseSeries().size(), 2);
        QCOMPARE(Points(chart.PhaseSeries()[0]),
                 (QList<QPointF>{{20, -12.5}, {21, -13.0}, {22, -13.4}}));
        QCOMPARE(Points(chart.PhaseSeries()[1]), (QList<QPointF>{{20, 5.0}, {22, 4.6}}));
    }

    void phaseDashedInTheCurvesColourAndNotInTheLegend() {
        window_->ShowData(TwoCurves, {});
        const CurveChart &chart = window_->Chart();
        for (int i = 0; i < 2; ++i) {
            const QPen value = chart.ValueSeries()[i].pen;
            const QPen phase = chart.PhaseSeries()[i].pen;
            QCOMPARE(value.style(), Qt::SolidLine);
            QCOMPARE(phase.style(), Qt::DashLine);
            QCOMPARE(phase.color(), value.color());
            // The curve's legend entry has the solid line of its value series.
            QCOMPARE(chart.Legend().Entries()[i].pen, value);
        }
        // The phase series have no entries of their own: the curves' and the key's two.
        QCOMPARE(chart.Legend().Entries().size(), 4);
        QVERIFY(chart.ValueSeries()[0].pen.color() != chart.ValueSeries()[1].pen.color());
    }

    // Forty curves of long names: each entry shows its whole name beside its marker, below the
    // plot, wholly inside the view and apart from every other, in rows within the window's
    // width, at any width of the window.
    void manyLongNamesAllShownWithinTheView() {
        qor::TextList data;
        qor::TextList names;
        for (int curve = 1; curve <= 40; ++curve) {
            data.push_back(QStringLiteral("V%1").arg(curve).toStdString());
            data.insert(data.end(), {"20;1;5", "20000;2;-5"});
            // In Windows-1252, as the file holds them.
            names.push_back("Tieft\xF6ner " + std::to_string(curve) +
                            " im geschlossenen Geh\xE4use, 1 m, 2,83 V");
        }
        window_->ShowData(data, names);
        const CurveChart &chart = window_->Chart();
        const CurveLegend &legend = chart.Legend();
        const QFontMetricsF metrics(legend.Font());
        for (const int width : {800, 520, 1100}) {
            window_->resize(width, 700);
            window_->layout()->activate();
            QCoreApplication::processEvents();
            QCOMPARE(chart.width(), window_->layout()->contentsRect().width());
            QCOMPARE(legend.Entries().size(), 42);
            QCOMPARE(legend.CurveCount(), 40);
            const QRect shown = view()->rect();
            QList<QRectF> areas;
            for (qsizetype i = 0; i < legend.Entries().size(); ++i) {
                const QString name = legend.Entries()[i].name;
                if (i < 40)
                    QVERIFY(name.startsWith(QStringLiteral("V%1 Tieft\u00F6ner %1 im").arg(i + 1)));
                QCOMPARE(legend.ShownText(i), name);
                const QRectF area = legend.EntryArea(i);
                QVERIFY(area.width() > metrics.horizontalAdvance(name));
                QVERIFY2(QRectF(shown).contains(area.toAlignedRect()), qPrintable(name));
                QVERIFY(area.top() > chart.PlotArea().bottom());
                for (const QRectF &other : std::as_const(areas))
                    QVERIFY(!area.intersects(other));
                areas << area;
            }
            QVERIFY(areas.back().top() > areas.front().bottom()); // more than one row
            // Each entry draws its marker in its pen's colour at its left end, and text up to
            // its right end.
            const QImage image = view()->grab().toImage();
            for (qsizetype i = 0; i < areas.size(); ++i) {
                const QRect area = areas[i].toAlignedRect();
                const QColor pen = legend.Entries()[i].pen.color();
                QVERIFY(AnyPixel(image, area.adjusted(0, 0, -area.width() + 16, 0),
                                 [pen](QColor c) { return NearColour(c, pen); }));
                QVERIFY(AnyPixel(image, area.adjusted(area.width() - 12, 0, 0, 0),
                                 [](QColor c) { return qGray(c.rgb()) < 100; }));
            }
        }
    }

    // A name wider than the whole view is shortened to fit it; the others stay whole.
    void aNameWiderThanTheViewIsShortenedToFit() {
        const std::string wide(400, 'W');
        window_->ShowData({"V1", "20;1", "V2", "20;2"}, {wide, "Tweeter"});
        const CurveLegend &legend = window_->Chart().Legend();
        QCOMPARE(legend.Entries()[0].name, QString::fromStdString("V1 " + wide));
        QVERIFY(legend.ShownText(0).size() < legend.Entries()[0].name.size());
        QVERIFY(legend.ShownText(0).startsWith(u"V1 WWW"_s));
        const QRectF area = legend.EntryArea(0);
        QVERIFY(QRectF(view()->rect()).contains(area.toAlignedRect()));
        QCOMPARE(legend.ShownText(1), legend.Entries()[1].name);
    }

    void axisRangesEncloseEveryPoint() {
        window_->ShowData(TwoCurves, {});
        const CurveChart &chart = window_->Chart();
        QCOMPARE(chart.Frequencies().min, 10.0);
        QCOMPARE(chart.Frequencies().max, 100.0);
        QCOMPARE(chart.ValueAxis().min, 70.0);
        QCOMPARE(chart.ValueAxis().max, 86.0);
        QCOMPARE(chart.ValueAxis().step, 2.0);
        QVERIFY(chart.PhaseAxis().visible);
        QCOMPARE(chart.PhaseAxis().min, -180.0);
        QCOMPARE(chart.PhaseAxis().max, 180.0);
        QCOMPARE(chart.PhaseAxis().step, 90.0);
        // The phase axis is labelled on the right of the plot, the value axis on its left.
        QCOMPARE(LabelsOf(chart.PhaseAxis()),
                 QStringList({u"-180"_s, u"-90"_s, u"0"_s, u"90"_s, u"180"_s}));
        for (const QString &label : LabelsOf(chart.PhaseAxis()))
            QVERIFY2(AreaOf(chart, label).left() > chart.PlotArea().right(), qPrintable(label));
        for (const QString &label : LabelsOf(chart.ValueAxis()))
            QVERIFY2(AreaOf(chart, label).right() < chart.PlotArea().left(), qPrintable(label));
    }

    // A phase that wraps from +180 to -180 ends its line at the top edge and goes on from the
    // bottom one, where the line in log f between the two points crosses 180 degrees.
    void noPhaseSegmentAcrossAWrap() {
        window_->ShowData({"V1", "100;1;170", "400;1;-170", "1600;1;-150", "3200;1;170"}, {});
        const CurveChart &chart = window_->Chart();
        QCOMPARE(chart.PhaseSeries().size(), 3);
        const QList<QPointF> first = Points(chart.PhaseSeries()[0]);
        QCOMPARE(first.size(), 2);
        QCOMPARE(first[1].y(), 180.0);
        QVERIFY(qFuzzyCompare(first[1].x(), 200.0));
        QCOMPARE(Points(chart.PhaseSeries()[1]).front().y(), -180.0);
        QCOMPARE(Points(chart.PhaseSeries()[2]).back(), QPointF(3200, 170));
        for (const ChartSeries &series : chart.PhaseSeries()) {
            QCOMPARE(series.pen.color(), chart.ValueSeries()[0].pen.color());
            const QList<QPointF> points = Points(series);
            for (qsizetype i = 1; i < points.size(); ++i)
                QVERIFY(std::abs(points[i].y() - points[i - 1].y()) <= 180.0);
        }
        QVERIFY(LegendNames(chart).contains(u"gestrichelt: Phase"_s));
        window_->ShowData({"V1", "100;1", "400;1"}, {});
        QVERIFY(!LegendNames(chart).contains(u"gestrichelt: Phase"_s));
        QCOMPARE(LegendNames(chart).back(), u"durchgezogen: Pegel"_s);
    }

    // A step that lands on one edge while the point stands on the other wraps too: no line is
    // drawn across the whole phase axis.
    void noPhaseSegmentAcrossAWrapOntoAnEdge_data() {
        QTest::addColumn<qor::TextList>("data");
        QTest::addColumn<int>("runs");
        QTest::newRow("onto the bottom edge")
            << qor::TextList{"V1", "100;1;-170", "400;1;-179.5", "1600;1;180", "3200;1;170"} << 2;
        QTest::newRow("onto the top edge")
            << qor::TextList{"V1", "100;1;170", "400;1;179.5", "1600;1;-180", "3200;1;-170"} << 2;
        QTest::newRow("on the top edge")
            << qor::TextList{"V1", "100;1;170", "400;1;180", "1600;1;170"} << 1;
        QTest::newRow("on the bottom edge")
            << qor::TextList{"V1", "100;1;-170", "400;1;-180", "1600;1;-170"} << 1;
    }
    void noPhaseSegmentAcrossAWrapOntoAnEdge() {
        QFETCH(qor::TextList, data);
        QFETCH(int, runs);
        window_->ShowData(data, {});
        const CurveChart &chart = window_->Chart();
        QCOMPARE(chart.PhaseSeries().size(), runs);
        for (const ChartSeries &series : chart.PhaseSeries()) {
            const QList<QPointF> points = Points(series);
            for (qsizetype i = 1; i < points.size(); ++i)
                QVERIFY(std::abs(points[i].y() - points[i - 1].y()) <= 180.0);
        }
    }

    void valueAxisTitledByTheDataKind() {
        const CurveChart &chart = window_->Chart();
        window_->ShowData(TwoCurves, {}, qor::ValueKind::Impedance);
        QCOMPARE(chart.ValueAxis().title, u"Impedanz (\u03A9)"_s);
        QCOMPARE(LegendNames(chart)[2], u"durchgezogen: Impedanz"_s);
        window_->SetLanguage(qor::Language::English);
        QCOMPARE(chart.ValueAxis().title, u"Impedance (\u03A9)"_s);
        window_->ShowData(TwoCurves, {}, qor::ValueKind::Level);
        QCOMPARE(chart.ValueAxis().title, u"Level (dB)"_s);
        QCOMPARE(LegendNames(chart)[2], u"solid: level"_s);
    }

    void noPhaseAxisWithoutThirdValues() {
        window_->ShowData({"V1", "100;8.5", "1000;12", "10000;3,5;"}, {});
        const CurveChart &chart = window_->Chart();
        QVERIFY(chart.PhaseSeries().isEmpty());
        QVERIFY(!chart.PhaseAxis().visible);
        QCOMPARE(chart.Frequencies().min, 100.0);
        QCOMPARE(chart.Frequencies().max, 10000.0);
        QCOMPARE(chart.ValueAxis().min, 2.0);
        QCOMPARE(chart.ValueAxis().max, 12.0);
    }

    void entriesWithoutAPointAreLeftOut() {
        window_->ShowData({"V1", "", "x;1", "20;", "0;1", "-20;1", "20;1.2.3", "1E999;1", "20\t;1",
                           "v2;1", "40;2"},
                          {});
        const CurveChart &chart = window_->Chart();
        QCOMPARE(chart.ValueSeries().size(), 1);
        QCOMPARE(Points(chart.ValueSeries()[0]), (QList<QPointF>{{40, 2}}));
    }

    void curveNameIsDecodedFromWindows1252() {
        window_->ShowData({"V1", "20;1"}, {"Hocht\xF6ner \x80"});
        QCOMPARE(LegendNames(window_->Chart()).front(), QStringLiteral("V1 Hocht\u00F6ner \u20AC"));
    }

    void theViewFollowsTheData() {
        window_->ShowData(TwoCurves, {});
        window_->ShowData({"V1", "1000;1;2"}, {});
        const CurveChart &chart = window_->Chart();
        QCOMPARE(chart.ValueSeries().size(), 1);
        // The curve's two series.
        QCOMPARE(chart.ValueSeries().size() + chart.PhaseSeries().size(), 2);
        QCOMPARE(chart.Frequencies().min, 100.0);
        QCOMPARE(chart.Frequencies().max, 1000.0);
    }

    void aHiddenWindowDrawsWhenShown() {
        window_->hide();
        window_->ShowData(TwoCurves, {});
        window_->show();
        QCOMPARE(window_->Chart().ValueSeries().size(), 2);
    }

    void zoomByDraggingARectangle() {
        window_->ShowData(TwoCurves, {});
        DragOverTheMiddle();
        const CurveChart &chart = window_->Chart();
        QVERIFY(chart.Frequencies().min > 10.0);
        QVERIFY(chart.Frequencies().max < 100.0);
        QVERIFY(chart.ValueAxis().min > 70.0);
        QVERIFY(chart.ValueAxis().max < 86.0);
    }

    void wholeViewButtonUndoesTheZoom() {
        window_->ShowData(TwoCurves, {});
        DragOverTheMiddle();
        window_->findChildren<QPushButton *>().front()->click();
        ExpectWholeView();
    }

    void doubleClickUndoesTheZoom() {
        window_->ShowData(TwoCurves, {});
        DragOverTheMiddle();
        QTest::mouseDClick(view(), Qt::LeftButton, Qt::NoModifier,
                           InView(window_->Chart().PlotArea().center()));
        ExpectWholeView();
    }

    // A click, or a drag along a line, draws no rectangle to zoom into.
    void aClickOrALineDoesNotZoom() {
        window_->ShowData(TwoCurves, {});
        const QPointF centre = window_->Chart().PlotArea().center();
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, InView(centre));
        ExpectWholeView();
        Drag(centre, centre + QPointF(40, 0));
        ExpectWholeView();
    }

    void newDataShowsTheWholeViewOfIt() {
        window_->ShowData(TwoCurves, {});
        DragOverTheMiddle();
        window_->ShowData(TwoCurves, {});
        ExpectWholeView();
    }

    void positionInTheCurvesUnits() {
        window_->ShowData(TwoCurves, {});
        const CurveChart &chart = window_->Chart();
        const QRectF area = chart.PlotArea();
        const std::optional<ChartPosition> corner = chart.PositionAt(area.bottomLeft());
        QVERIFY(corner);
        QCOMPARE(corner->frequency, 10.0);
        QCOMPARE(corner->value, 70.0);
        QCOMPARE(*corner->phase, -180.0);
        const std::optional<ChartPosition> centre = chart.PositionAt(area.center());
        QVERIFY(centre);
        QVERIFY(qAbs(centre->frequency - std::sqrt(1000.0)) < 1e-9);
        QCOMPARE(centre->value, 78.0);
        QVERIFY(!chart.PositionAt(area.topLeft() - QPointF(1, 1)));
    }

    // The readout writes numbers as the window's language does.
    void cursorPositionShownWhileOverThePlot() {
        window_->ShowData(TwoCurves, {});
        const QRectF area = window_->Chart().PlotArea();
        QWidget *viewport = view();
        const struct {
            qor::Language language;
            const char *pattern;
        } rows[] = {
            {qor::Language::German, "^3[12],\\d Hz  7[78],\\d dB  \u2212?\\d+,\\d\u00B0$"},
            {qor::Language::English, "^3[12]\\.\\d Hz  7[78]\\.\\d dB  \u2212?\\d+\\.\\d\u00B0$"}};
        for (const auto &row : rows) {
            window_->SetLanguage(row.language);
            SendMouse(viewport, QEvent::MouseMove, InView(area.center()));
            const QString text = window_->CursorText();
            QVERIFY2(QRegularExpression(QString::fromUtf8(row.pattern)).match(text).hasMatch(),
                     qPrintable(text));
            QCOMPARE(window_->Chart().locale().decimalPoint(),
                     row.language == qor::Language::German ? u","_s : u"."_s);
        }
        SendMouse(viewport, QEvent::MouseMove, InView(area.topLeft() - QPointF(5, 5)));
        QVERIFY(window_->CursorText().isEmpty());
    }

    // The value axes keep their ticks on multiples of 1, 2 or 5 times a power of ten, also
    // after a zoom to any rectangle.
    void ticksAtRoundValuesAfterAZoom() {
        window_->ShowData(TwoCurves, {});
        const CurveChart &chart = window_->Chart();
        QCOMPARE(chart.ValueAxis().step, 2.0);
        QCOMPARE(chart.PhaseAxis().step, 90.0);
        DragOverTheMiddle();
        QVERIFY(chart.PhaseAxis().step < 90.0);
        for (const ChartAxis *axis : {&chart.ValueAxis()}) {
            // Every tick is labelled and stands on a multiple of the step within the range.
            const double step = axis->step;
            QVERIFY(!axis->labels.isEmpty());
            for (const AxisLabel &label : axis->labels) {
                QVERIFY(std::abs(label.at / step - std::round(label.at / step)) < 1e-6);
                QVERIFY(label.at >= axis->min && label.at <= axis->max);
            }
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
            QVERIFY2(qFuzzyCompare(mantissa, 1.0) || qFuzzyCompare(mantissa, 2.0) ||
                         qFuzzyCompare(mantissa, 5.0),
                     qPrintable(QString::number(step)));
            QVERIFY((axis->max - axis->min) / step <= qor::MaxSteps);
            QVERIFY((axis->max - axis->min) / step >= qor::MaxSteps / 5.0);
        }
    }

    // Tick labels are written with the language's decimal mark.
    void tickLabelsWithTheLanguagesDecimalMark() {
        window_->ShowData({"V1", "100;85.1", "1000;85.6"}, {});
        for (const auto &[language, label] : {std::pair{qor::Language::German, "85,3"},
                                              std::pair{qor::Language::English, "85.3"}}) {
            window_->SetLanguage(language);
            QTRY_VERIFY2(LabelTexts().contains(QString::fromUtf8(label)),
                         qPrintable(LabelTexts().join(u' ')));
        }
    }

    // The frequency axis labels 1, 2 and 5 times the powers of ten, finer when zoomed in closer,
    // never fewer than three, in the language's way of writing numbers.
    void frequencyLabelsOnOneTwoFiveSteps() {
        window_->ShowData({"V1", "20;1", "20000;2"}, {});
        CurveChart *chart = view();
        const ChartAxis &axis = chart->FrequencyAxis();
        const QStringList audioBand{u"20"_s, u"50"_s, u"100"_s, u"200"_s, u"500"_s,
                                    u"1k"_s, u"2k"_s, u"5k"_s,  u"10k"_s, u"20k"_s};
        QCOMPARE(LabelsOf(axis), audioBand);
        const auto shown = [this](const QStringList &labels) {
            const QStringList texts = LabelTexts();
            return std::all_of(labels.begin(), labels.end(),
                               [&texts](const QString &label) { return texts.contains(label); });
        };
        QTRY_VERIFY2(shown(audioBand), qPrintable(LabelTexts().join(u' ')));
        const struct {
            double low;
            double high;
            QStringList labels;
        } zooms[] = {
            {120.0, 1100.0, {u"200"_s, u"500"_s, u"1k"_s}},
            {300.0, 700.0, {u"300"_s, u"400"_s, u"500"_s, u"600"_s, u"700"_s}},
            {1000.0,
             1300.0,
             {u"1k"_s, u"1,05k"_s, u"1,1k"_s, u"1,15k"_s, u"1,2k"_s, u"1,25k"_s, u"1,3k"_s}}};
        for (const auto &zoom : zooms) {
            chart->ShowRanges({{std::log10(zoom.low), std::log10(zoom.high)},
                               chart->ValueAxis().Range(),
                               chart->PhaseAxis().Range()});
            QCOMPARE(LabelsOf(axis), zoom.labels);
            QTRY_VERIFY2(shown(zoom.labels), qPrintable(LabelTexts().join(u' ')));
        }
        window_->SetLanguage(qor::Language::English);
        QCOMPARE(LabelsOf(axis)[1], u"1.05k"_s);

        window_->ShowWholeView();
        DragOverTheMiddle();
        QVERIFY(LabelsOf(axis).size() >= qor::MinFrequencyLabels);
        for (const AxisLabel &label : axis.labels) {
            const double end = label.at;
            QVERIFY(end >= axis.min && end <= axis.max);
        }
    }

    // A straight line of more points than the plot area has pixel columns draws from its two
    // ends; on a plot area wider than its points it draws them all again.
    void longCurveDrawsThePointsThatShow() {
        const int columns = qCeil(window_->Chart().PlotArea().width());
        window_->ShowData(LogSpreadCurve(columns + 50, [](int i) { return i; }), {});
        const CurveChart &chart = window_->Chart();
        const ChartSeries &series = chart.ValueSeries()[0];
        const QList<QPointF> &all = series.points;
        QCOMPARE(all.size(), columns + 50);
        QCOMPARE(series.drawn, (QList<QPointF>{all.front(), all.back()}));

        window_->resize(window_->width() + 300, window_->height());
        QTRY_COMPARE(series.drawn, all);
        QVERIFY(chart.PlotArea().width() > double(all.size()));
    }

    // A zigzag of many points per column draws at most four per column; zoomed in on a stretch
    // of fewer points than columns, it draws every point there.
    void zoomDrawsEveryPointInView() {
        window_->ShowData(LogSpreadCurve(20000, [](int i) { return (i % 2) * 10; }), {});
        const CurveChart &chart = window_->Chart();
        const ChartSeries &series = chart.ValueSeries()[0];
        const QList<QPointF> &all = series.points;
        const QRectF area = chart.PlotArea();
        QVERIFY(series.drawn.size() <= 4 * (qCeil(area.width()) + 2));
        QVERIFY(InOrderOf(series.drawn, all));

        Drag(QPointF(area.center().x(), area.top() + 1),
             QPointF(area.center().x() + 10, area.bottom() - 1));
        QTRY_VERIFY(chart.Frequencies().max < 2 * chart.Frequencies().min);
        const double low = chart.FrequencyAxis().min;
        const double high = chart.FrequencyAxis().max;
        QList<QPointF> inView;
        for (const QPointF &point : all)
            if (point.x() >= low && point.x() <= high)
                inView << point;
        QVERIFY(inView.size() > 100 && double(inView.size()) < area.width());
        QTRY_VERIFY(InOrderOf(inView, series.drawn));
    }

    void savesPngAndSvgOfTheViewsSize() {
        window_->ShowData(TwoCurves, {"Woofer", "Tweeter"}, qor::ValueKind::Level, {},
                          u"two-curves.txt"_s);
        QTemporaryDir dir;
        const QSize size = view()->size();
        QVERIFY(window_->SaveImage(dir.filePath(QStringLiteral("curves.png"))));
        const QImage png(dir.filePath(QStringLiteral("curves.png")), "PNG");
        QCOMPARE(png.size(), size);
        QVERIFY(HasDrawing(png));

        QVERIFY(window_->SaveImage(dir.filePath(QStringLiteral("curves.SVG"))));
        QFile written(dir.filePath(QStringLiteral("curves.SVG")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray svgText = written.readAll();
        QVERIFY(svgText.contains("two-curves.txt"));
        // The legend's names are text of the picture.
        QVERIFY(svgText.contains("V1 Woofer"));
        QVERIFY(svgText.contains("V2 Tweeter"));
        QVERIFY(window_->Chart().Title().isEmpty());
        QSvgRenderer svg(dir.filePath(QStringLiteral("curves.SVG")));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), size));
        QImage drawn(size, QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        QVERIFY(HasDrawing(drawn));
    }

    // A picture replaces the file of its name as a whole, as every written file does: another
    // name of the old file keeps the old bytes, and nothing else is left in the folder.
    void savedPictureReplacesTheFileAsAWhole() {
        window_->ShowData(TwoCurves, {"Woofer", "Tweeter"});
        QTemporaryDir dir;
        for (const QString &name : {QStringLiteral("old.png"), QStringLiteral("old.svg")}) {
            const QString path = dir.filePath(name);
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            const QString other = path + QStringLiteral(".other");
            QCOMPARE(
                ::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                0);
            QVERIFY(window_->SaveImage(path));
            QFile kept(other);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("old"));
            QVERIFY(QFileInfo(path).size() > 3);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    }

    // The chart keeps its series and the legend's key from one set of curves to the next: what
    // it shows after any earlier curves is what a new window shows of the same curves.
    void viewOfNewDataAsInANewWindow() {
        const qor::TextList withoutPhase{"V1", "100;8.5", "1000;12", "10000;3,5"};
        // Under the same name, the phase in three runs between two wraps and in one.
        const qor::TextList wrapping{"V1", "100;1;170", "400;1;-170", "1600;1;-150", "3200;1;170"};
        const qor::TextList unwrapped{"V1", "100;1;10", "400;1;20"};
        // More points than the plot area has columns, within the same axes.
        const qor::TextList longRising = LogSpreadCurve(3000, [](int i) { return i % 100; });
        const qor::TextList longFalling = LogSpreadCurve(3000, [](int i) { return 99 - i % 100; });
        const qor::TextList manyCurves = [] {
            qor::TextList data;
            for (int curve = 1; curve <= 12; ++curve) {
                data.push_back(QStringLiteral("V%1").arg(curve).toStdString());
                for (int i = 0; i < 30; ++i)
                    data.push_back(QStringLiteral("%1;%2;%3")
                                       .arg(20.0 * std::pow(1000.0, i / 30.0))
                                       .arg(curve + std::sin(i / 4.0))
                                       .arg(std::fmod(i * 40.0, 360.0) - 180.0)
                                       .toStdString());
            }
            return data;
        }();
        const struct {
            qor::TextList earlier;
            qor::TextList now;
            qor::TextList names;
            qor::Language language;
        } rows[] = {{TwoCurves, withoutPhase, {"Impedance"}, qor::Language::English},
                    {withoutPhase, TwoCurves, {"Woofer", "Tweeter"}, qor::Language::German},
                    {manyCurves, TwoCurves, {"Woofer"}, qor::Language::English},
                    {TwoCurves, manyCurves, {"One", "Two", "Three"}, qor::Language::English},
                    {TwoCurves, TwoCurves, {"Other", "Names"}, qor::Language::German},
                    {manyCurves, manyCurves, {"Earlier"}, qor::Language::German},
                    {unwrapped, wrapping, {"Earlier"}, qor::Language::German},
                    {wrapping, unwrapped, {"Earlier"}, qor::Language::German},
                    {TwoCurves, TwoCurvesOneChanged, {"Earlier"}, qor::Language::German},
                    {longRising, longFalling, {"Earlier"}, qor::Language::German}};
        QTemporaryDir dir;
        for (const auto &row : rows) {
            window_->ShowData(row.earlier, {"Earlier"});
            QCoreApplication::processEvents();
            window_->SetLanguage(row.language);
            window_->ShowData(row.now, row.names);
            QVERIFY(window_->SaveImage(dir.filePath(QStringLiteral("after.png"))));
            CurveWindow fresh(*platform_);
            fresh.resize(window_->size());
            fresh.SetLanguage(row.language);
            fresh.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fresh));
            fresh.ShowData(row.now, row.names);
            QVERIFY(fresh.SaveImage(dir.filePath(QStringLiteral("fresh.png"))));
            QCOMPARE(QImage(dir.filePath(QStringLiteral("after.png"))),
                     QImage(dir.filePath(QStringLiteral("fresh.png"))));
        }
    }

    // Shown again, a series whose curve and view stay keeps what it holds (thinning a long
    // curve is work); a changed curve's series takes its new points, and after a zoom every
    // series takes those of the whole view.
    void seriesTakeTheirPointsOnlyWhenTheyChange() {
        window_->ShowData(TwoCurves, {});
        const CurveChart &chart = window_->Chart();
        QCOMPARE(chart.ValueSeries().size() + chart.PhaseSeries().size(), 4);
        QSignalSpy replaced(&chart, &CurveChart::DrawnPointsReplaced);
        // How often each series took new points: the value series, then the phase series.
        const auto replacements = [&replaced] {
            QList<qsizetype> counts(4, 0);
            for (const QList<QVariant> &arguments : std::as_const(replaced))
                ++counts[arguments.front().value<qsizetype>()];
            return counts;
        };
        window_->ShowData(TwoCurves, {});
        QCoreApplication::processEvents();
        QCOMPARE(replacements(), (QList<qsizetype>{0, 0, 0, 0}));
        window_->ShowData(TwoCurvesOneChanged, {});
        QCoreApplication::processEvents();
        QCOMPARE(replacements(), (QList<qsizetype>{0, 1, 0, 0}));
        QCOMPARE(Points(chart.ValueSeries()[1]),
                 (QList<QPointF>{{20, 70.2}, {21, 70.9}, {22, 70.5}}));

        DragOverTheMiddle();
        window_->ShowData(TwoCurvesOneChanged, {});
        ExpectWholeView();
        for (const ChartSeries &one : chart.ValueSeries() + chart.PhaseSeries())
            QCOMPARE(one.drawn, one.points);
    }

    void pictureRightAfterNewDataShowsThem() {
        window_->ShowData(TwoCurves, {});
        QCoreApplication::processEvents();
        QTemporaryDir dir;
        window_->ShowData({"V1", "20;1;5", "2000;3;-5"}, {});
        QVERIFY(window_->SaveImage(dir.filePath(QStringLiteral("at-once.png"))));
        QCoreApplication::processEvents();
        QVERIFY(window_->SaveImage(dir.filePath(QStringLiteral("settled.png"))));
        QCOMPARE(QImage(dir.filePath(QStringLiteral("at-once.png"))),
                 QImage(dir.filePath(QStringLiteral("settled.png"))));
    }

    void saveDialogOffersPngAndSvg() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("view.svg"));
        platform_->fileNames = {path};
        window_->findChildren<QPushButton *>().back()->click();
        QCOMPARE(platform_->imageDialogs.size(), 1u);
        const QList<ImageFileType> &types = platform_->imageDialogs.front();
        QCOMPARE(types.size(), 2);
        QCOMPARE(types[0].suffix, QStringLiteral("png"));
        QCOMPARE(types[1].suffix, QStringLiteral("svg"));
        QVERIFY(QSvgRenderer(path).isValid());
        QVERIFY(platform_->warnings.isEmpty());
    }

    void cancelledSaveDialogWritesNothing() {
        window_->SaveImageAs();
        QCOMPARE(platform_->imageDialogs.size(), 1u);
        QVERIFY(platform_->warnings.isEmpty());
    }

    void unwritableFileIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/view.png"));
        QVERIFY(!window_->SaveImage(path));
        QVERIFY(!window_->SaveImage(dir.filePath(QStringLiteral("missing/view.svg"))));
        platform_->fileNames = {path};
        window_->SaveImageAs();
        QCOMPARE(platform_->warnings,
                 QStringList{QStringLiteral("Das Bild konnte nicht gespeichert werden:\n") + path});
    }

    void captionsFollowTheLanguage() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Kurven"));
        window_->SetLanguage(qor::Language::English);
        QCOMPARE(window_->windowTitle(), QStringLiteral("Curves"));
        const QList<QPushButton *> buttons = window_->findChildren<QPushButton *>();
        QCOMPARE(buttons.front()->text(), QStringLiteral("&Whole view"));
        QCOMPARE(buttons.back()->text(), QStringLiteral("&Save image..."));
        QCOMPARE(window_->Chart().FrequencyAxis().title, QStringLiteral("Frequency (Hz)"));
        QCOMPARE(window_->Chart().PhaseAxis().title, QStringLiteral("Phase (degrees)"));
        platform_->fileNames = {QStringLiteral("/nonexistent-dir/view.png")};
        window_->SaveImageAs();
        QCOMPARE(platform_->warnings.size(), 1);
        QVERIFY(platform_->warnings[0].startsWith(QStringLiteral("The image could not be saved:")));
    }
};

QTEST_MAIN(CurveWindowTest)
#include "CurveWindowTest.moc"
