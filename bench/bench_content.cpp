// Reading the store directory: the app's reader (guarded parse into elements, then selecting
// categories and stores by name and reading their texts) beside a bare QXmlStreamReader pass over
// the same bytes, in one run. Uses the packaged Italian stores.xml when there is one, else a
// generated directory of the same shape (15 categories, 150 stores).
#include "content/ContentReader.h"

#include <QFile>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

namespace {

QByteArray generatedDirectory()
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n";
    int shop = 0;
    for (int c = 1; c <= 15; ++c) {
        out += "  <category id=\"" + QByteArray::number(c) + "\" name='Categoria " + QByteArray::number(c) + "'>\n";
        for (int s = 0; s < 12; ++s) {
            // About one store in five is listed in a second category.
            const int id = (s % 5 == 4 && shop > 20) ? shop - 20 : ++shop;
            const QByteArray n = QByteArray::number(id);
            out += "    <shop id=\"" + n + "\">\n"
                   "      <name><![CDATA[Negozio " + n + " &#038; Co]]></name>\n"
                   "      <short_desc><![CDATA[Abbigliamento e accessori per tutta la famiglia]]></short_desc>\n"
                   "      <description><![CDATA[Una lunga descrizione del negozio, dei suoi marchi e dei suoi "
                   "servizi, con qualche riga di testo come nei documenti veri.<br/>Seconda riga.]]></description>\n"
                   "      <logo>http://content.vendolo.example/wp-content/uploads/logos/Negozio " + n + "/logo.png</logo>\n"
                   "      <website>  www.negozio" + n + ".example  </website>\n"
                   "      <floor> " + QByteArray::number(1 + id % 3) + " </floor>\n"
                   "      <phone> 0123 4567" + n + " </phone>\n"
                   "      <placeholder> " + "TPS"[id % 3] + QByteArray::number(id) + " </placeholder>\n"
                   "      <image>http://content.vendolo.example/wp-content/uploads/shops/" + n + "-1.jpg</image>\n"
                   "      <image>http://content.vendolo.example/wp-content/uploads/shops/" + n + "-2.jpg</image>\n"
                   "    </shop>\n";
        }
        out += "  </category>\n";
    }
    out += "</data>\n";
    return out;
}

const QByteArray &directory()
{
    static const QByteArray bytes = [] {
        QFile f(QStringLiteral(VENDOLO_ASSETS_DIR "/local/xml/ita/stores.xml"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : generatedDirectory();
    }();
    return bytes;
}

const QStringList FIELDS = {QStringLiteral("name"), QStringLiteral("logo"), QStringLiteral("placeholder"),
                            QStringLiteral("phone"), QStringLiteral("website")};

void BM_ReaderParseAndSelect(benchmark::State &state)
{
    const QByteArray &bytes = directory();
    for (auto _ : state) {
        const auto doc = ContentReader::parse(bytes);
        qsizetype chars = 0;
        for (const QDomElement &category : ContentReader::children(doc->root(), QStringLiteral("category")))
            for (const QDomElement &shop : ContentReader::children(category, QStringLiteral("shop")))
                for (const QString &field : FIELDS)
                    chars += ContentReader::text(shop, field).size();
        benchmark::DoNotOptimize(chars);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_BareStreamReader(benchmark::State &state)
{
    const QByteArray &bytes = directory();
    for (auto _ : state) {
        QXmlStreamReader reader(bytes);
        qsizetype tokens = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

} // namespace

BENCHMARK(BM_BareStreamReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReaderParseAndSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
