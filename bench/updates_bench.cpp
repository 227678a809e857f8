// The update feed as a check reads it: a feed of 1,000 news lines parsed and
// composed into the news HTML, in UTF-8 and in GBK (budget: under 5 ms).
#include <benchmark/benchmark.h>

#include <QStringEncoder>

#include "updates/update_feed.h"
#include "updates/update_texts.h"

namespace {

// Builds a feed body whose XML declaration names the given encoding, then `lines` news lines
// numbered from 0, each with the same Chinese title pattern and its own URL, so the parser has
// non-ASCII text in every line.
QString FeedText(const char* encoding, int lines) {
    QString text = QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"%1\"?>\n<WnlInfo>\n"
                       "  <Vers vernum=\"8.2.0\" DateTime=\"2014-10-08 09:30\" "
                       "url=\"https://lumeo.example.org/download/\"/>\n"
                       "  <Infos TimeLine=\"20141008093000\">\n")
                       .arg(QLatin1StringView(encoding));
    for (int i = 0; i < lines; ++i) {
        text += QStringLiteral(
                    "    <Line%1 title=\"第%1条：黄历新增吉时查询与节气提醒\" "
                    "url=\"https://lumeo.example.org/news/%1\"/>\n")
                    .arg(i);
    }
    return text + QStringLiteral("  </Infos>\n</WnlInfo>\n");
}

// Each iteration parses the body and composes the news HTML from its items. The UTF-8 conversion
// sits inside DoNotOptimize so the composed text is used and its work is timed; the byte count
// gives throughput per feed.
void ParseAndCompose(benchmark::State& state, const QByteArray& body) {
    for (auto _ : state) {
        const std::optional<lumeo::UpdateFeed> feed = lumeo::ParseUpdateFeed(body);
        const QString html = lumeo::NewsLinesHtml(feed->newsItems);
        benchmark::DoNotOptimize(html.toUtf8());
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

void BM_ParseAndComposeUtf8Feed(benchmark::State& state) {
    ParseAndCompose(state, FeedText("utf-8", static_cast<int>(state.range(0))).toUtf8());
}
// Arg(1000) becomes state.range(0), the number of news lines.
BENCHMARK(BM_ParseAndComposeUtf8Feed)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ParseAndComposeGbkFeed(benchmark::State& state) {
    // The text is encoded to GB18030 bytes, so the parser has to decode the body from its declared
    // encoding instead of reading UTF-8.
    QStringEncoder gbk("GB18030");
    ParseAndCompose(state, gbk.encode(FeedText("gb2312", static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_ParseAndComposeGbkFeed)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
