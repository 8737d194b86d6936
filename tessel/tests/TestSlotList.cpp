#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <map>
#include <set>

#include "RkTestRegistry.h"

// The slot list of the exported table is data kept beside the engine
// (tessel/api/slots/*.tsv); the bridges and the C header are generated from
// it. These checks keep the data whole: every slot once, readable types, the
// guarded set and the fixed exported names.
namespace {

constexpr int kSlotCount = 2472;
const QString kHeader = "slot\tscope\tkind\tmember\tparams\tresult\tguarded\tfixed\thost";

struct SlotRow
{
    int slot = -1;
    QString file, scope, kind, member, params, result, fixed;
    bool guarded = false;
    bool host = false;
};

bool isClassPath(const QString& t)
{
    static const QRegularExpression path(
        R"(^(tessel(\.[A-Za-z_$][A-Za-z0-9_$]*)+|[A-Z][A-Za-z0-9_]*(\.[A-Za-z_$][A-Za-z0-9_$]*)*)$)");
    return path.match(t).hasMatch();
}

// The type grammar of the slot list; `nothing` only as a result.
bool isType(QString t, bool asResult)
{
    static const QSet<QString> scalars{"bool",   "int8",     "int16",      "int32",     "int64",     "uint8",
                                       "uint16", "uint32",   "uint64",     "char",      "float",     "double",
                                       "string", "pointer",  "typerecord", "any",       "block",     "floatarray",
                                       "bytearray", "doublearray", "intarray"};
    static const QSet<QString> boxes{"Byte", "Short", "Int",  "Long",   "Float", "Double", "Char",
                                     "Boolean", "Unit", "UByte", "UShort", "UInt", "ULong"};
    static const QSet<QString> listValues{"int", "long", "float", "double", "bool", "string", "any"};
    if (asResult && t == "nothing")
        return true;
    if (t.endsWith('?'))
        t.chop(1);
    if (scalars.contains(t))
        return true;
    if (t.startsWith("box<") && t.endsWith('>'))
        return boxes.contains(t.mid(4, t.size() - 5));
    if (t.startsWith("list<") && t.endsWith('>')) {
        const QString element = t.mid(5, t.size() - 6);
        return listValues.contains(element) || isClassPath(element);
    }
    return isClassPath(t);
}

// Reads one file; every malformed line becomes a problem text.
void readFile(const QString& name, const QString& text, std::vector<SlotRow>& rows, QStringList& problems)
{
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.first() != kHeader) {
        problems << name + ": header";
        return;
    }
    static const QSet<QString> kinds{"service", "type",   "instance", "entry",          "create",
                                     "get",     "assign", "function", "packagefunction"};
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList c = lines[i].split('\t');
        const QString where = QString("%1:%2").arg(name).arg(i + 1);
        if (c.size() != 9) {
            problems << where + ": column count";
            continue;
        }
        SlotRow r;
        bool ok = false;
        r.slot = c[0].toInt(&ok);
        if (!ok || r.slot < 0 || r.slot >= kSlotCount) {
            problems << where + ": slot number " + c[0];
            continue;
        }
        r.file = name;
        r.scope = c[1];
        r.kind = c[2];
        r.member = c[3];
        r.params = c[4];
        r.result = c[5];
        r.guarded = c[6] == "1";
        r.fixed = c[7];
        r.host = c[8] == "1";
        if (!kinds.contains(r.kind))
            problems << where + ": kind " + r.kind;
        if ((c[6] != "0" && c[6] != "1") || (c[8] != "0" && c[8] != "1"))
            problems << where + ": flag column";
        static const QRegularExpression identifier(R"(^[A-Za-z_$][A-Za-z0-9_$]*$)");
        if (!identifier.match(r.member).hasMatch())
            problems << where + ": member " + r.member;
        if (!r.params.isEmpty()) {
            QSet<QString> names;
            for (const QString& p : r.params.split(';')) {
                const int colon = p.indexOf(':');
                const QString pname = p.left(colon);
                if (colon <= 0 || !identifier.match(pname).hasMatch() || !isType(p.mid(colon + 1), false))
                    problems << where + ": parameter " + p;
                if (names.contains(pname))
                    problems << where + ": parameter twice " + pname;
                names.insert(pname);
            }
        }
        if (!isType(r.result, true))
            problems << where + ": result " + r.result;
        if (r.kind == "type" && (r.result != "typerecord" || !r.params.isEmpty()))
            problems << where + ": type slot shape";
        if (r.kind == "entry" && r.result != r.scope)
            problems << where + ": entry of another class";
        rows.push_back(r);
    }
}

// Whole-list checks over all files together.
QStringList checkList(const std::vector<SlotRow>& rows)
{
    QStringList problems;
    std::vector<int> seen(kSlotCount, 0);
    std::set<std::pair<QString, QString>> members;
    int guarded = 0;
    std::map<QString, int> fixedNames;
    for (const SlotRow& r : rows) {
        ++seen[r.slot];
        if (!members.insert({r.scope, r.member}).second)
            problems << QString("slot %1: %2.%3 named twice").arg(r.slot).arg(r.scope, r.member);
        if (r.guarded) {
            ++guarded;
            if (r.kind != "packagefunction")
                problems << QString("slot %1: guarded slot is no package function").arg(r.slot);
        }
        static const QRegularExpression safetyName(R"(Safety\d*$)");
        if (r.kind == "packagefunction" && safetyName.match(r.member).hasMatch() && !r.guarded)
            problems << QString("slot %1: %2 is not guarded").arg(r.slot).arg(r.member);
        if (r.fixed != "-")
            ++fixedNames[r.fixed];
        if ((r.slot < 28) != (r.kind == "service"))
            problems << QString("slot %1: service kind outside 0..27 or missing").arg(r.slot);
    }
    for (int s = 0; s < kSlotCount; ++s)
        if (seen[s] != 1)
            problems << QString("slot %1 appears %2 times").arg(s).arg(seen[s]);
    if (guarded != 29)
        problems << QString("%1 guarded slots").arg(guarded);
    for (const auto& [name, count] : fixedNames)
        if (count != 1)
            problems << QString("fixed name %1 on %2 slots").arg(name).arg(count);
    static const QStringList required{"checkForException",
                                      "clearLastException",
                                      "getLastError",
                                      "getLastStacktrace",
                                      "tessel_curation",
                                      "tessel_curation_curator",
                                      "tessel_data_face",
                                      "tessel_data_mediaitem",
                                      "tessel_data_visiondescriptors",
                                      "tessel_data_visionedMediaitem",
                                      "tessel_data_visionedmediaitem_",
                                      "tessel_geometry_rect",
                                      "tessel_geometry_size",
                                      "addImageWithVisionDescriptors",
                                      "setPriorityForMediaItem",
                                      "tessel_layout_composition_LayoutConfiguration_block",
                                      "tessel_layout_composition_LayoutConfiguration_extension_block",
                                      "tessel_layout_composition_LayoutConfiguration_block_with_rect",
                                      "tessel_layout_composition_layout_descriptor",
                                      "tessel_layout_composition_ProductLayoutConfiguration_block",
                                      "tessel_layout_composition_layout_productlayout_builder",
                                      "tessel_layout_composition_autoBookLayout_with_config",
                                      "tessel_layout_composition_autoLayout_with_block",
                                      "tessel_layout_composition_autoLayoutVariants_with_config",
                                      "tessel_data_page_distribution",
                                      "tessel_vision_request",
                                      "tessel_vision_response",
                                      "tessel_vision"};
    for (const QString& name : required)
        if (!fixedNames.count(name))
            problems << "fixed name missing: " + name;
    if (fixedNames.size() != size_t(required.size()))
        problems << QString("%1 fixed names").arg(fixedNames.size());
    return problems;
}

std::vector<SlotRow> loadDirectory(QStringList& problems)
{
    std::vector<SlotRow> rows;
    const QDir dir(TESSEL_SLOT_LIST_DIR);
    const QStringList files = dir.entryList({"*.tsv"}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        problems << "no slot list files in " + dir.path();
    for (const QString& f : files) {
        QFile file(dir.filePath(f));
        if (!file.open(QIODevice::ReadOnly)) {
            problems << f + ": unreadable";
            continue;
        }
        readFile(f, QString::fromUtf8(file.readAll()), rows, problems);
    }
    return rows;
}

} // namespace

class TestSlotList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listIsWhole()
    {
        QStringList problems;
        const std::vector<SlotRow> rows = loadDirectory(problems);
        problems += checkList(rows);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join('\n')));
        QCOMPARE(int(rows.size()), kSlotCount);
    }

    // Rows the host and the generator depend on, read back from the files.
    void knownRows_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("result");
        QTest::newRow("release") << 0 << "-" << "ReleaseHandle" << "handle:any" << "nothing";
        QTest::newRow("colour data getters in written order")
            << 48 << "tessel.background.data.ColorData" << "getSaturation" << "" << "float";
        QTest::newRow("last component") << 55 << "tessel.background.data.ColorData" << "component7" << "" << "float";
        QTest::newRow("guarded palette") << 92 << "tessel.background" << "extractPaletteSafety"
                                         << "suggestions:tessel.background.BackgroundColorSuggestions;"
                                            "images:list<tessel.vision.image.PlatformImage>;"
                                            "constraints:list<tessel.background.data.colorpalette.PaletteConstraints>;"
                                            "whiteList:list<int>"
                                         << "list<tessel.background.data.DesignColor>?";
        QTest::newRow("list from caller memory")
            << 277 << "tessel.data.collection.ListUtils" << "fromFloatArray" << "values:pointer;count:int32"
            << "list<float>";
        QTest::newRow("entry of an enumeration") << 325 << "tessel.data.Categories.Labels" << "Winter" << ""
                                                 << "tessel.data.Categories.Labels";
        QTest::newRow("saliency map from memory")
            << 817 << "tessel.data.SaliencyMapFactory" << "createSaliencyMap" << "width:int32;height:int32;value:pointer"
            << "tessel.data.SaliencyMap";
        QTest::newRow("fixed builder entry") << 2064 << "tessel.layout.distribution.data"
                                             << "tessel_data_page_distribution" << "pageCount:int32;block:block"
                                             << "tessel.layout.distribution.data.PageConstraints";
        QTest::newRow("root package function") << 2471 << "<root>" << "isKnownOccasion" << "label:string" << "bool";
    }

    void knownRows()
    {
        QFETCH(int, slot);
        QStringList problems;
        const std::vector<SlotRow> rows = loadDirectory(problems);
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const SlotRow& r) { return r.slot == slot; });
        QVERIFY(it != rows.end());
        QTEST(it->scope, "scope");
        QTEST(it->member, "member");
        QTEST(it->params, "params");
        QTEST(it->result, "result");
    }

    // The checks themselves find what a broken list holds.
    void brokenListsAreCaught_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("bad type") << kHeader + "\n5\t-\tservice\tX\tv:int33\tnothing\t0\t-\t0\n" << "parameter v:int33";
        QTest::newRow("bad result") << kHeader + "\n5\t-\tservice\tX\t\tlist<>\t0\t-\t0\n" << "result list<>";
        QTest::newRow("no header") << QString("5\t-\tservice\tX\t\tnothing\t0\t-\t0\n") << "header";
        QTest::newRow("slot out of range") << kHeader + "\n2472\t-\tservice\tX\t\tnothing\t0\t-\t0\n"
                                           << "slot number 2472";
        QTest::newRow("entry of another class")
            << kHeader + "\n40\ttessel.A\tentry\tB\t\ttessel.C\t0\t-\t0\n" << "entry of another class";
    }

    void brokenListsAreCaught()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        std::vector<SlotRow> rows;
        QStringList problems;
        readFile("x.tsv", text, rows, problems);
        QVERIFY2(problems.join('\n').contains(problem), qPrintable(problems.join('\n')));
    }

    void duplicatesAndGapsAreCaught()
    {
        QStringList problems;
        std::vector<SlotRow> rows = loadDirectory(problems);
        QVERIFY(problems.isEmpty());
        SlotRow copy = rows.front();
        copy.member = "other";
        rows.push_back(copy);
        rows.erase(std::find_if(rows.begin(), rows.end(), [](const SlotRow& r) { return r.slot == 1000; }));
        const QString found = checkList(rows).join('\n');
        QVERIFY(found.contains(QString("slot %1 appears 2 times").arg(copy.slot)));
        QVERIFY(found.contains("slot 1000 appears 0 times"));
        for (SlotRow& r : rows)
            if (r.member == "curateSafety")
                r.guarded = false;
        QVERIFY(checkList(rows).join('\n').contains("curateSafety is not guarded"));
    }
};

RK_REGISTER_TEST(TestSlotList)
#include "TestSlotList.moc"
