// What the today panel pays for the animation box: a full paint of a 390 x 220
// box with its background and a dozen text objects, one clock tick (new text,
// repaint of that object's place), and cutting a window outline into a region.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "platform/animation_box.h"
#include "platform/shaped_window.h"
#include "resources/pictures.h"

namespace {

struct PanelBox {
    PanelBox() {
        box.resize(390, 220);
        box.setBackground(QPixmap(QString::fromLatin1(lumeo::pictures::kCalendarBackground)));
        lumeo::AnimationObject object;
        object.font = QFont(QStringLiteral("Noto Serif CJK SC"), 9);
        object.textColor = Qt::white;
        for (int row = 0; row < 12; ++row) {
            object.text = QStringLiteral("甲午年 癸酉月 丙午日 乙未时 %1").arg(row);
            object.position = QPoint(10, 10 + 17 * row);
            clock = box.addObject(object);
        }
    }
    lumeo::AnimationBox box;
    int clock = 0;
    QImage target{390, 220, QImage::Format_ARGB32_Premultiplied};
};

void BM_PaintWholeBox(benchmark::State& state) {
    PanelBox panel;
    for (auto _ : state) {
        panel.box.render(&panel.target);
        benchmark::DoNotOptimize(panel.target.constBits());
    }
}
BENCHMARK(BM_PaintWholeBox)->Unit(benchmark::kMicrosecond);

void BM_ClockTick(benchmark::State& state) {
    PanelBox panel;
    int second = 0;
    for (auto _ : state) {
        panel.box.setObjectText(panel.clock, QStringLiteral("13时5分%1秒").arg(second++ % 60));
        const QRect place = panel.box.objectRect(panel.clock);
        panel.box.render(&panel.target, place.topLeft(), QRegion(place));
        benchmark::DoNotOptimize(panel.target.constBits());
    }
}
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMicrosecond);

void BM_OutlineRegionOfMainShape(benchmark::State& state) {
    const QImage shape(QString::fromLatin1(lumeo::pictures::kMainShape));
    for (auto _ : state) benchmark::DoNotOptimize(lumeo::RegionWithoutColour(shape, lumeo::kOutlineColour));
}
BENCHMARK(BM_OutlineRegionOfMainShape)->Unit(benchmark::kMicrosecond);

}  // namespace
