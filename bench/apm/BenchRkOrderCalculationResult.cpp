// The order server's calculation of a 50-line cart: reading the answer into
// bills, and the sums and lookups the cart and the order thread make on it.
#include <QDomDocument>
#include <benchmark/benchmark.h>

#include "RkOrderCalculationResult.h"

namespace {
constexpr int theLines = 50;

const QDomDocument& answer()
{
    static const QDomDocument theDocument = [] {
        QString xml = QStringLiteral("<content><total_parts>2</total_parts>");
        for (int group = 1; group <= 2; ++group) {
            xml += QStringLiteral("<order><group_id>%1</group_id><bill_sum>99999</bill_sum>"
                                  "<sales_tax>1900</sales_tax><transfer id='9001' model='1' price='495'/>")
                       .arg(group);
            for (int line = 0; line < theLines / 2; ++line) {
                const int id = 1000 + group * 100 + line;
                xml += QStringLiteral("<orderposition pos='%1' art_id='%2' quantity='%3' price='%4' total_price='%5'>"
                                      "<parts><part order_part_id='1' art_id='%6' quantity='2' price='150'/>"
                                      "<part order_part_id='2' art_id='%7' quantity='1' price='90'/></parts>"
                                      "</orderposition>")
                           .arg(line + 1)
                           .arg(id)
                           .arg(1 + line % 4)
                           .arg(1000 + line)
                           .arg((1000 + line) * (1 + line % 4))
                           .arg(5000 + line)
                           .arg(6000 + line);
            }
            xml += QStringLiteral("<coupon_sum code='X'>100</coupon_sum><shipping_times>"
                                  "<shipping_time express='0' min='2026-12-20T10:00:00' max='2026-12-22T10:00:00'/>"
                                  "</shipping_times></order>");
        }
        xml += QStringLiteral("</content>");
        QDomDocument document;
        document.setContent(xml);
        return document;
    }();
    return theDocument;
}
} // namespace

static void BM_ReadFiftyLineCalculation(benchmark::State& state)
{
    const QDomElement content = answer().documentElement();
    for (auto _ : state) {
        const RkOrderCalculationResult result(RkAPMStatus(), content);
        benchmark::DoNotOptimize(result.numOfBills());
    }
}
BENCHMARK(BM_ReadFiftyLineCalculation)->Unit(benchmark::kMicrosecond);

static void BM_FiftyLineTotalsAndMatching(benchmark::State& state)
{
    RkOrderCalculationResult result(RkAPMStatus(), answer().documentElement());
    for (auto _ : state) {
        result.initForDravo();
        RkMoney total(0);
        for (const RkOCRBill& bill : result.bills()) {
            for (const RkOCRBillPosition& position : bill.positions()) {
                total += position.totalPrice();
                const RkOCRBillPosition taken = bill.positionByArticleId(position.articleId());
                taken.reduceFreeQuantity(taken.quantity());
            }
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(result.coupons().size());
    }
}
BENCHMARK(BM_FiftyLineTotalsAndMatching)->Unit(benchmark::kMicrosecond);
