// Reading the store directory: the app's reader (guarded parse into elements, then selecting
// categories and stores by name and reading their texts) beside a bare QXmlStreamReader pass over
// the same bytes, in one run. Uses the packaged Italian stores.xml when there is one, else a
// generated directory of the same shape (15 categories, 150 stores). Beside them, hostile
// documents against a plain one of the same size: one element with 200 000 attributes (2 MB), the
// same with as many as fit under the reader's size cap, and a plain document just under the cap.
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

// One element with that many attributes (or as many as fit in maxBytes), as the hostile document
// holds them.
QByteArray manyAttributes(int count, qsizetype maxBytes = -1)
{
    QByteArray out = "<data><item";
    for (int i = 0; i < count; ++i) {
        const QByteArray attribute = " a" + QByteArray::number(i) + "=\"\"";
        if (maxBytes >= 0 && out.size() + attribute.size() + 10 > maxBytes)
            break;
        out += attribute;
    }
    return out + "/></data>";
}

// A plain directory of about that many bytes: the packaged one repeated inside one root.
QByteArray plainOfSize(qsizetype size)
{
    const QByteArray &one = directory();
    const qsizetype bodyStart = one.indexOf("<data>") + 6;
    const QByteArray body = one.mid(bodyStart, one.lastIndexOf("</data>") - bodyStart);
    QByteArray out = "<data>";
    while (out.size() + body.size() + 7 < size)
        out += body;
    return out + "</data>";
}

void parseOnly(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ContentReader::parse(bytes).has_value());
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["bytes"] = double(bytes.size());
}

void BM_Refused200000Attributes(benchmark::State &state) { parseOnly(state, manyAttributes(200000)); }
void BM_RefusedAttributesUnderTheCap(benchmark::State &state)
{
    parseOnly(state, manyAttributes(200000, ContentReader::MAX_BYTES));
}
void BM_PlainDocument2MB(benchmark::State &state) { parseOnly(state, plainOfSize(manyAttributes(200000).size())); }
void BM_PlainDocumentUnderTheCap(benchmark::State &state) { parseOnly(state, plainOfSize(ContentReader::MAX_BYTES)); }

} // namespace

BENCHMARK(BM_Refused200000Attributes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefusedAttributesUnderTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainDocument2MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainDocumentUnderTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStreamReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReaderParseAndSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
