// Sorting the summary list: the number texts, the comparisons of each key and direction with
// their ties and empty texts, the dialog, and the sort read from the sort data held once
// against the literal store and reload at every comparison.

#include "ui/summary/summary_sort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "forms/f_sort.h"
#include "model/tasks/subproject_slots.h"
#include "platform/keys.h"
#include "tests/ui/summary/summary_fixture.h"
#include "ui/summary/sort_dialog.h"
#include "ui/summary/summary_views.h"

namespace kv::test {
namespace {

// Starts are day numbers: adding 1 gives the next day, and adding a multiple of 7 stays on the
// same weekday.
constexpr double kMonday = 46370;

TEST(NumberTextTest, IsNumericTextAndKeepDigitsAndPoint) {
    // The two functions are checked apart, because a text may fail as a number and still keep
    // digits: "1.000,5" is not numeric but leaves "1.0005". A "$" counts in front and not behind,
    // a sign or a blank makes the text non-numeric, and an empty text or a lone "$" is numeric
    // although no digit is kept.
    const struct {
        const char* text;
        int16_t numeric;
        const char* kept;
    } rows[] = {
        {"", -1, ""},         {"900", -1, "900"},    {"$1,250.00", -1, "1250.00"},
        {"75.5", -1, "75.5"}, {"1.2.3", 0, "1.2.3"}, {"1.000,5", 0, "1.0005"},
        {"ten", 0, ""},       {"1$", 0, "1"},        {"$", -1, ""},
        {"-5", 0, "5"},       {" 5", 0, "5"},        {",,.", -1, "."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IsNumericText(row.text), row.numeric) << row.text;
        EXPECT_EQ(KeepDigitsAndPoint(row.text), row.kept) << row.text;
    }
}

class SummarySortTest : public SummaryTest {
  protected:
    // One subproject of one task a start; titles and first field values as given.
    void MakeSorted(const std::vector<double>& starts, const std::vector<std::string>& titles,
                    const std::vector<std::string>& fields = {}) {
        std::vector<SubprojectPlan> plans;
        for (size_t s = 0; s < starts.size(); ++s) {
            TaskPlan task = Task("task");
            task.start = starts[s];
            plans.push_back({"P" + std::to_string(s + 1), {task}, {"Row"}});
        }
        MakeProject("Sorted", plans);
        // Titles and fields are written after MakeProject has set up the records, which are
        // numbered from 1. A subproject past the end of a given list gets an empty text, so a test
        // may pass {} for what it does not compare.
        for (size_t s = 0; s < starts.size(); ++s) {
            SummaryRecord& record = Shared().SummaryRecords[s + 1];
            record.Title = FixedText(s < titles.size() ? titles[s] : "", 75);
            record.FieldValue1 = FixedText(s < fields.size() ? fields[s] : "", 50);
        }
        ShowSummaryView();
        // Comes last, when tasks and records are in place, because SortProjectList works from the
        // data held here instead of reloading every subproject.
        PrepareProjectSortData();
    }
    std::vector<int16_t> SortedBy(int key, bool ascending) {
        SortProjectList(key, ascending);
        return ListOrder();
    }
    // Reads the order from SubprojectAtPosition and checks on the way that SubprojectListPosition
    // is its exact inverse. Both arrays have to change together, or a mismatch fails whichever
    // test asked for the order.
    std::vector<int16_t> ListOrder() {
        std::vector<int16_t> order;
        for (int16_t p = 1; p <= Shared().SubprojectCount; ++p) {
            order.push_back(Shared().SubprojectAtPosition[static_cast<size_t>(p)]);
            EXPECT_EQ(Shared().SubprojectListPosition[static_cast<size_t>(order.back())], p);
        }
        return order;
    }
};

using Order = std::vector<int16_t>;

TEST_F(SummarySortTest, TitlesIgnoreCaseAndAStartComesFirst) {
    MakeSorted({kMonday, kMonday, kMonday}, {"beta", "Alpha", "alpha2"});
    // "alpha" is the beginning of "alpha2" and goes before it, and both go before "beta", hence 2,
    // 3, 1.
    EXPECT_EQ(SortedBy(kSortByTitle, true), (Order{2, 3, 1}));
    EXPECT_EQ(SortedBy(kSortByTitle, false), (Order{1, 3, 2}));
    EXPECT_EQ(ListedTitles(), (std::vector<std::string>{"beta", "alpha2", "Alpha"}));
}

TEST_F(SummarySortTest, EqualDatesListTheHigherNumberFirstAscendingAndTheLowerDescending) {
    MakeSorted({kMonday + 1, kMonday, kMonday}, {});
    // Subprojects 2 and 3 start on the same day, one day before 1. Ascending, the tie puts 3
    // before 2; descending, 1 leads and the tie turns to 2 before 3. Durations and percents are
    // equal throughout, so those keys show the tie rule alone.
    EXPECT_EQ(SortedBy(kSortByStart, true), (Order{3, 2, 1}));
    EXPECT_EQ(SortedBy(kSortByStart, false), (Order{1, 2, 3}));
    EXPECT_EQ(SortedBy(kSortByEnd, true), (Order{3, 2, 1}));
    EXPECT_EQ(SortedBy(kSortByDuration, true), (Order{3, 2, 1}));
    EXPECT_EQ(SortedBy(kSortByPercent, false), (Order{1, 2, 3}));
}

TEST_F(SummarySortTest, EmptyTextsGoLastAscendingAndFirstDescending) {
    MakeSorted({kMonday, kMonday, kMonday, kMonday}, {"", "b", "", "a"});
    // The texts "a" and "b" come first as 4, 2. The empty ones follow with the higher number
    // first, 3 before 1, and the descending order is the exact reverse.
    EXPECT_EQ(SortedBy(kSortByTitle, true), (Order{4, 2, 3, 1}));
    EXPECT_EQ(SortedBy(kSortByTitle, false), (Order{1, 3, 2, 4}));
}

TEST_F(SummarySortTest, EqualTextsKeepSubprojectOrderAscendingAndReverseItDescending) {
    // Case and outer blanks do not count, so the three titles are equal. Ties between texts run
    // opposite to ties between dates: ascending keeps the lower number first.
    MakeSorted({kMonday, kMonday, kMonday}, {"same", "Same", " same "});
    EXPECT_EQ(SortedBy(kSortByTitle, true), (Order{1, 2, 3}));
    EXPECT_EQ(SortedBy(kSortByTitle, false), (Order{3, 2, 1}));
}

// A pair is compared by value if both texts are numeric, otherwise as text. So 9 goes before 10 by
// value, while "1.2.3" goes before "10" as text, because "." sorts before "0". An empty field is
// numeric and goes before 3 and 5, unlike an empty title, which goes last.
TEST_F(SummarySortTest, NumberTextsCompareByValueEachPairDecidingNumberOrText) {
    const struct {
        std::vector<std::string> values;
        Order ascending;
    } rows[] = {
        {{"10", "9", "$1,000"}, {2, 1, 3}}, {{"10", "9", "ten"}, {2, 1, 3}},
        {{"1.2.3", "2", "10"}, {1, 2, 3}},  {{"5", "", "3"}, {2, 3, 1}},
        {{"7", "7", "7"}, {1, 2, 3}},
    };
    for (const auto& row : rows) {
        MakeSorted({kMonday, kMonday, kMonday}, {}, row.values);
        EXPECT_EQ(SortedBy(kSortByFirstField, true), row.ascending) << row.values[0];
    }
    // Descending, equal numbers list the higher number first.
    EXPECT_EQ(SortedBy(kSortByFirstField, false), (Order{3, 2, 1}));
}

TEST_F(SummarySortTest, NoKeyChosenComparesEmptyNumberTexts) {
    MakeSorted({kMonday + 2, kMonday, kMonday + 1}, {"c", "a", "b"});
    // Key -1 matches no entry, so every pair is equal in spite of the different dates and titles.
    // Ascending gives the plain number order, and descending still reverses it.
    EXPECT_EQ(SortedBy(-1, true), (Order{1, 2, 3}));
    EXPECT_EQ(SortedBy(-1, false), (Order{3, 2, 1}));
}

TEST_F(SummarySortTest, ASortThatChangesTheOrderMarksTheProjectChanged) {
    MakeSorted({kMonday, kMonday + 1}, {"a", "b"});
    // Cleared after the set-up, so the mark can come from the sorts alone. Ascending leaves 1, 2
    // in place and must not set it; descending gives 2, 1 and must.
    Shared().ProjectChanged = 0;
    SortProjectList(kSortByTitle, true);
    EXPECT_EQ(Shared().ProjectChanged, 0);
    SortProjectList(kSortByTitle, false);
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(SummarySortTest, TheDialogListsTheKeysWithTheFieldNamesAndSortsUntilDone) {
    MakeSorted({kMonday, kMonday}, {"b", "a"});
    // Set before the dialog opens, since the entry for the first field takes its text from this
    // caption, colon and blank included.
    Window().Label9(0).SetCaption("Account: ");
    OpenSortDialog();
    F_SortForm& dialog = F_Sort();
    EXPECT_FALSE(Window().Enabled());
    ASSERT_EQ(dialog.Combo1.ListCount(), 9);
    EXPECT_EQ(dialog.Combo1.List(4), "%Complete");
    EXPECT_EQ(dialog.Combo1.List(5), "Account: ");
    EXPECT_EQ(dialog.Combo1.ListIndex(), 0);
    EXPECT_TRUE(dialog.Option1(0).Value());
    // Command1(0) sorts and leaves the dialog open, so another direction can be tried at once.
    // Command1(1) closes it and enables the summary again.
    ASSERT_TRUE(dialog.Command1(0).click());
    EXPECT_EQ(ListOrder(), (Order{2, 1}));
    ASSERT_TRUE(dialog.Option1(1).click());
    ASSERT_TRUE(dialog.Command1(0).click());
    EXPECT_EQ(ListOrder(), (Order{1, 2}));
    ASSERT_TRUE(dialog.Command1(1).click());
    EXPECT_TRUE(Window().Enabled());
    EXPECT_FALSE(dialog.Visible());
}

TEST_F(SummarySortTest, DoneWithoutASortOrTheCloseBoxLeavesTheOrderAndEnablesTheSummary) {
    // The titles run backwards, so a sort by title would show up as 3, 2, 1.
    MakeSorted({kMonday, kMonday, kMonday}, {"c", "b", "a"});
    OpenSortDialog();
    ASSERT_TRUE(F_Sort().Command1(1).click());
    EXPECT_EQ(ListOrder(), (Order{1, 2, 3}));
    OpenSortDialog();
    EXPECT_FALSE(Window().Enabled());
    // Unloading takes the place of the close box. This way out must enable the summary too, or the
    // window would stay locked.
    F_Sort().Unload();
    EXPECT_TRUE(Window().Enabled());
}

// The order the literal sort gives: every comparison stores the current subproject, loads
// the sort data and loads the current subproject again.
Order LiteralOrder(WorkFiles& work, int key, bool ascending) {
    SharedState& shared = Shared();
    // The sort data lies in the slot after the last subproject, with record s holding the values
    // of subproject s.
    const auto spare = static_cast<int16_t>(shared.SubprojectCount + 1);
    const auto values = [&](int16_t s) {
        const int16_t saved = shared.CurrentSubproject;
        // The current subproject is stored before the spare slot is loaded over it, then made
        // current and loaded again. As each call leaves the state as it found it, the two calls in
        // one comparison may run in either order.
        StoreSubproject(saved);
        LoadSubproject(spare);
        const TaskRecord task = work.current.tasks.Read(s);
        const TaskResourceRecord costs = work.current.resources.Read(s);
        shared.CurrentSubproject = saved;
        LoadSubproject(saved);
        return SortValuesOf(s, task, costs);
    };
    const std::vector<int16_t> order = InsertionOrder(
        shared.SubprojectCount,
        [&](int16_t x, int16_t y) { return SortsAfter(values(x), values(y), key, ascending); });
    // Element 0 of the result is no subproject, as positions count from 1, so it is dropped.
    return Order(order.begin() + 1, order.end());
}

TEST_F(SummarySortTest, TheSortDataReadOnceGivesTheLiteralOrderOnRandomProjects) {
    // The fixed seed repeats the same projects from run to run with one standard library. The
    // distribution's results are not fixed by the C++ standard, so another library may draw other
    // projects.
    std::mt19937 random(39);
    // Mixes empty, padded, numeric and non-numeric texts and letters of both cases. The picks
    // below run from 0 to 11 and must follow the size of this list.
    const std::vector<std::string> texts = {"",       "a",     "B",   "b",    "10",   "9",
                                            "$1,000", "1.2.3", "ten", "  a ", "Zeta", "7.50"};
    auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    int sorted = 0;
    for (int run = 0; run < 25; ++run) {
        const int count = pick(1, 7);
        std::vector<SubprojectPlan> plans;
        for (int s = 1; s <= count; ++s) {
            SubprojectPlan plan{"P" + std::to_string(s), {}, {"Row"}};
            for (int t = 0, tasks = pick(1, 3); t < tasks; ++t) {
                TaskPlan task = Task("t", 0, static_cast<int16_t>(t));
                // Three possible weeks and three lengths for up to seven subprojects make equal
                // dates and durations frequent, which exercises the tie rules.
                task.start = kMonday + 7 * pick(0, 2);
                task.days = static_cast<int16_t>(pick(1, 3));
                plan.tasks.push_back(task);
            }
            plans.push_back(plan);
        }
        MakeProject("Random", plans);
        for (int16_t s = 1; s <= count; ++s) {
            SummaryRecord& record = Shared().SummaryRecords[static_cast<size_t>(s)];
            record.Title = FixedText(texts[static_cast<size_t>(pick(0, 11))], 75);
            record.FieldValue2 = FixedText(texts[static_cast<size_t>(pick(0, 11))], 50);
            // The percent goes to the first task in the store of all subprojects, before the sort
            // data is prepared from it.
            TaskResourceRecord costs = work_.all.resources.Read(SlotRecordNumber(s, 1));
            costs.PercentComplete = static_cast<int16_t>(25 * pick(0, 4));
            work_.all.resources.Write(SlotRecordNumber(s, 1), costs);
        }
        ShowSummaryView();
        PrepareProjectSortData();
        // Runs the nine entries of the dialog and -1 for no choice.
        for (int key = -1; key <= 8; ++key) {
            for (bool ascending : {true, false}) {
                const Order literal = LiteralOrder(work_, key, ascending);
                SortProjectList(key, ascending);
                ASSERT_EQ(ListOrder(), literal) << "run " << run << " key " << key;
                // An order equals its reverse if it has a single subproject, so a run with two or
                // more adds 10 keys times 2 directions, 20 in all.
                sorted += literal != Order(literal.rbegin(), literal.rend()) ? 1 : 0;
            }
        }
    }
    // The runs gave orders that tell the keys apart.
    EXPECT_GT(sorted, 100);
}

}  // namespace
}  // namespace kv::test
