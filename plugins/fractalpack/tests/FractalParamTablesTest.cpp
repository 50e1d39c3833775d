// Every node's parameters after "Offset": names, types, defaults, ranges,
// editor flags and widgets, in index order.

#include "FractalTestSupport.h"

namespace
{
// Has to stand before the shared rows: it is computed at start-up, in the order of declaration,
// and the lacunarity row copies it. The table check then compares it exactly.
const double E = std::exp(1.0) - 0.5;
constexpr double Big = 1e50;
constexpr int BigInt = 715827882;

// Filled by position in braces, so a new field belongs at the end or every row shifts. Integer
// limits are held as doubles without loss and cast back when compared.
struct Row
{
    const char* name;
    char kind;   // 'd' double, 's' check-box switch, 'i' input domain
    double value;
    double minimum;
    double maximum;
    int simple;
    int scatterfall;
};

// Rows that several nodes share word for word. A node whose name, default or flag differs writes
// its own row, as one does for the rotation switch.
const Row ResultScale{"Result Scale", 'd', 1.0, -Big, Big, 1, 1};
const Row Detail{"Detail", 'd', 0.0, -Big, Big, 1, 1};
const Row Lacunarity{"Lacunarity", 'd', E, 1.1, 1000.0, 1, 0};
const Row FixedCount{"Fixed Octave Count?", 's', 0, -BigInt, BigInt, 1, 0};
const Row Rotate{"Rotate per Octave?", 's', 1, -BigInt, BigInt, 0, 0};
const Row Domain{"Input domain", 'i', 3, 1, 4, 1, 0};

struct Table
{
    std::function<std::unique_ptr<FractalNode>()> make;
    std::vector<Row> rows;
};

// A row's place in its list is its parameter index minus 4, since the four position parameters
// come first. Inserting a parameter in a node means inserting its row at the same place.
const std::vector<Table>& Tables()
{
    static const std::vector<Table> tables = {
        {[] { return std::make_unique<FMonofractal>(); },
         {ResultScale, {"Roughness", 'd', 0.375, -0.2, 1.0, 1, 1}, Detail, Lacunarity, FixedCount,
          {"Rotate per octave", 's', 1, -BigInt, BigInt, 0, 0}, Domain}},
        {[] { return std::make_unique<FHeterofractal>(); },
         {ResultScale, {"Roughness", 'd', 0.375, -0.2, 1.0, 1, 1}, Detail,
          {"Zero Offset", 'd', 0.0, -Big, Big, 0, 1}, Lacunarity, FixedCount, Rotate, Domain}},
        {[] { return std::make_unique<FMultifractal>(); },
         {ResultScale, {"Roughness", 'd', 0.375, -0.2, 2.0, 1, 1}, Detail,
          {"Zero Offset", 'd', -0.2, -Big, Big, 1, 1}, {"Gain", 'd', 0.5, -Big, Big, 1, 1},
          {"Fine Detail", 'd', 0.0, -Big, Big, 0, 1}, Lacunarity, FixedCount, Rotate, Domain}},
        {[] { return std::make_unique<FMountainFrac>(); },
         {ResultScale, {"Roughness", 'd', 0.375, -0.2, 2.0, 1, 1}, Detail,
          {"Zero Offset", 'd', -0.4, -Big, Big, 0, 1}, {"Gain", 'd', 1.0, -Big, Big, 0, 1}, Lacunarity,
          FixedCount, Rotate, Domain}},
        {[] { return std::make_unique<FNewMultiFrac>(); },
         {ResultScale, {"Roughness", 'd', 0.5, -0.2, 2.0, 1, 1}, Detail,
          {"Zero Offset", 'd', 0.01, -Big, Big, 0, 1}, {"Gain", 'd', 1.0, -Big, Big, 0, 1}, Lacunarity,
          FixedCount, Rotate, Domain}},
    };
    return tables;
}

// A failed assertion here leaves only this function; the caller goes on with the next row, so one
// run can report several bad parameters.
void ExpectRow(const Row& row, const Param& p)
{
    EXPECT_EQ(row.name, p.GetName());
    EXPECT_EQ(row.simple, p.IsBasic());
    EXPECT_EQ(row.scatterfall, p.IsScatterfall());
    if (row.kind == 'd')
    {
        const auto* d = dynamic_cast<const SParam<double>*>(&p);
        ASSERT_NE(nullptr, d);
        EXPECT_EQ(row.value, d->Value());
        EXPECT_EQ(row.minimum, d->minimum);
        EXPECT_EQ(row.maximum, d->maximum);
        EXPECT_EQ(WIDGET_ASK_PARAM, p.GetWidget());
        return;
    }
    // Switches and the input domain are both integer parameters, and only the widget tells them
    // apart.
    const auto* i = dynamic_cast<const SParam<int>*>(&p);
    ASSERT_NE(nullptr, i);
    EXPECT_EQ(static_cast<int>(row.value), i->Value());
    EXPECT_EQ(static_cast<int>(row.minimum), i->minimum);
    EXPECT_EQ(static_cast<int>(row.maximum), i->maximum);
    EXPECT_EQ(row.kind == 's' ? WIDGET_CHECKBOX : WIDGET_SLIDER, p.GetWidget());
}
} // namespace

TEST_F(FractalTest, EveryNodeMakesItsParameterTable)
{
    for (const Table& table : Tables())
    {
        const std::unique_ptr<FractalNode> node = table.make();
        SCOPED_TRACE(node->TypeName());
        // Stops the test before a missing parameter is looked up. The first table has 7 rows and
        // so expects 11 parameters; the multifractal with "Fine Detail" expects 14.
        ASSERT_EQ(static_cast<int>(4 + table.rows.size()), node->NumParams());
        for (std::size_t k = 0; k < table.rows.size(); ++k)
        {
            // Adds the parameter's real index to the failure message, counted from the node's
            // start and not from the table's.
            SCOPED_TRACE(k + 4);
            const Param* p = node->GetParam(static_cast<int>(k + 4));
            ASSERT_NE(nullptr, p);
            ExpectRow(table.rows[k], *p);
        }
    }
}
