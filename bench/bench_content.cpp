// Reading the store directory: the app's reader (guarded parse into elements, then selecting
// categories and stores by name and reading their texts) beside a bare QXmlStreamReader pass over
// the same bytes, in one run. Uses the packaged Italian stores.xml when there is one, else a
// generated directory of the same shape (15 categories, 150 stores). Beside them, the reader's
// refusals (one element with 200 000 attributes, 2 MB; the same cut to the size cap) and, all of
// one size just under the size cap and parsed in full, a plain directory beside hostile documents
// that pass every cap: the most attributes per element, the deepest nesting, the longest values.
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
// holds them: refused by the attribute pre-scan (or, over the cap, by the size check).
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

// The size every document parsed in full is brought to: just under the size cap.
constexpr qsizetype UNDER_THE_CAP = ContentReader::MAX_BYTES - 64;

// A document of the root, then as many copies of the unit as fit, then padding to exactly size.
QByteArray filled(const QByteArray &unit, qsizetype size)
{
    QByteArray out = "<data>";
    while (out.size() + unit.size() + 7 <= size)
        out += unit;
    out += QByteArray(size - out.size() - 7, '\n');
    return out + "</data>";
}

// A plain directory of that many bytes: the packaged one's stores repeated inside one root.
QByteArray plainOfSize(qsizetype size)
{
    const QByteArray &one = directory();
    const qsizetype bodyStart = one.indexOf("<data>") + 6;
    return filled(one.mid(bodyStart, one.lastIndexOf("</data>") - bodyStart), size);
}

// Hostile documents that every cap lets through, each parsed in full: elements with the most
// attributes allowed, element chains nested as deep as allowed, and values as long as allowed.
QByteArray attributesAtTheCap()
{
    QByteArray unit = "<item";
    for (int i = 0; i < ContentReader::MAX_ATTRIBUTES; ++i)
        unit += " a" + QByteArray::number(i) + "=\"v\"";
    return filled(unit + "/>", UNDER_THE_CAP);
}

QByteArray nestingAtTheCap()
{
    // The root is one level: the chain takes the rest.
    const int depth = ContentReader::MAX_DEPTH - 1;
    return filled(QByteArray("<e>").repeated(depth) + "x" + QByteArray("</e>").repeated(depth), UNDER_THE_CAP);
}

QByteArray valuesAtTheCap()
{
    const QByteArray value(ContentReader::MAX_VALUE_LENGTH, 'v');
    return filled("<item a=\"" + value + "\">" + value + "</item>", UNDER_THE_CAP);
}

void parseOnly(benchmark::State &state, const QByteArray &bytes, bool accepted)
{
    if (ContentReader::parse(bytes).has_value() != accepted) {
        state.SkipWithError(accepted ? "refused a document it should read" : "read a document it should refuse");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ContentReader::parse(bytes).has_value());
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["bytes"] = double(bytes.size());
}

// Refusals: over the size cap, and the pre-scan's refusal under it.
void BM_Refused200000Attributes(benchmark::State &state) { parseOnly(state, manyAttributes(200000), false); }
void BM_RefusedAttributesUnderTheCap(benchmark::State &state)
{
    parseOnly(state, manyAttributes(200000, ContentReader::MAX_BYTES), false);
}
// Documents parsed in full, all of one size just under the cap: the plain directory beside the
// hostile shapes that pass every cap.
void BM_PlainDocumentUnderTheCap(benchmark::State &state) { parseOnly(state, plainOfSize(UNDER_THE_CAP), true); }
void BM_HostileAttributesUnderTheCap(benchmark::State &state) { parseOnly(state, attributesAtTheCap(), true); }
void BM_HostileNestingUnderTheCap(benchmark::State &state) { parseOnly(state, nestingAtTheCap(), true); }
void BM_HostileValuesUnderTheCap(benchmark::State &state) { parseOnly(state, valuesAtTheCap(), true); }

} // namespace

BENCHMARK(BM_Refused200000Attributes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefusedAttributesUnderTheCap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainDocumentUnderTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostileAttributesUnderTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostileNestingUnderTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostileValuesUnderTheCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStreamReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReaderParseAndSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
