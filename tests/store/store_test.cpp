/*
 * Tests Store against a fresh database file in a temporary run directory. Each StoreTest opens the
 * store and creates missing tables in SetUp, then drives Store's public calls and checks the
 * results two ways: through Store's own loads, and through a second RawConnection to the same
 * file. That second connection reads cells directly and also changes them behind the store's back,
 * rewriting values, dropping tables or adding triggers that RAISE(ABORT). This shows how the store
 * reads odd values and whether a failed write leaves anything behind. A parameterised suite
 * repeats one desk removal against three breakages.
 */
#include "store/store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "store/desk_rows.h"
#include "store/icon_list.h"
#include "store/weather_city.h"
#include "tests/store/temp_run_directory.h"

namespace lumeo {
namespace {

// Texts that would break a statement built by pasting them in.
const std::vector<std::string> kNastyTexts = {
    "O'Brien's note",
    "''; DROP TABLE systable; --",
    "\" OR 1=1; DELETE FROM bianqiantable WHERE '1'='1",
    "/home/u/图片/it's [my] pic;.png",
    "Select * From [desktable]",
};

// Gives each row's deskname in row order, so a whole loaded sequence can be compared in one
// EXPECT_EQ.
std::vector<std::string> Names(const std::vector<DeskShortcut>& rows) {
    std::vector<std::string> names;
    for (const DeskShortcut& row : rows) names.push_back(row.deskname);
    return names;
}

// Gives each row's filename in row order, the same way Names gives names.
std::vector<std::string> Targets(const std::vector<DeskShortcut>& rows) {
    std::vector<std::string> targets;
    for (const DeskShortcut& row : rows) targets.push_back(row.filename);
    return targets;
}

// Fills every pixel with one 32-bit value, e.g. 0xFFFF0000 for red, so icons at different list
// places can be told apart.
StoredIcon IconOfColour(std::uint32_t pixel) {
    StoredIcon icon;
    icon.pixels.fill(pixel);
    return icon;
}

// SetUp leaves every test with the tables present but no settings row yet, since only
// LoadSettings, InsertSettings or SaveDeskIcons add one. Members are destroyed in reverse order of
// declaration, so store_ goes before dir_.
class StoreTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.OpenStore(store_));
        store_.CreateMissingTables();
    }

    TempRunDirectory dir_;
    Store store_;
};

TEST_F(StoreTest, FreshFileHoldsTheSevenTablesAndOneDefaultSettingsRow) {
    // The first load on an empty systable inserts the defaults (the count below shows one row) and
    // hands back DefaultAppSettings, whose deskpic is the empty icon list.
    const AppSettings loaded = store_.LoadSettings();
    EXPECT_EQ(loaded, DefaultAppSettings());
    EXPECT_EQ(loaded.deskpic, EmptyIconList());
    store_.CreateMissingTables();  // a second run finds every table and creates none

    RawConnection raw(dir_.DatabaseFile());
    EXPECT_EQ(raw.Number("SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN "
                         "('systable','desktable','bianqiantable','myinfotable','weatherplace','deskremoved',"
                         "'remindtable')"),
              7);
    // Counting every sqlite_master entry as 7 also shows that no index, view or trigger exists,
    // and that the second CreateMissingTables added nothing.
    EXPECT_EQ(raw.Number("SELECT count(*) FROM sqlite_master"), 7);
    EXPECT_EQ(raw.Number("SELECT count(*) FROM systable"), 1);
    // The defaults as stored integers, e.g. 65535 is 0x00FFFF and 65280 is 0x00FF00. deskpic IS
    // NULL shows that inserting the defaults row leaves the icon column unwritten.
    EXPECT_EQ(raw.Number("SELECT count(*) FROM systable WHERE ymcolour=65535 AND daycolour=16777215 AND "
                         "weekdaycolour=16776960 AND timecolour=65535 AND nlrqcolour=16776960 AND sizhucolour=65280 "
                         "AND taisuicolour=16777215 AND richongcolour=65535 AND jiericolour=16777215 AND "
                         "weathercolour=16777215 AND bqbackdrop='' AND isstart=1 AND weathercity='' AND opcount=0 "
                         "AND deskpic IS NULL"),
              1);

    // Loading again reads that row: nothing is added, and the unwritten deskpic reads as no bytes.
    AppSettings expected = DefaultAppSettings();
    // So the reloaded settings differ from the first load only in deskpic.
    expected.deskpic.clear();
    EXPECT_EQ(store_.LoadSettings(), expected);
    // Still one row: loading when a row exists never inserts.
    EXPECT_EQ(store_.CountSettingsRows(), 1);
}

TEST_F(StoreTest, SettingsWritesChangeOnlyTheirOwnColumns) {
    store_.LoadSettings();
    ASSERT_TRUE(store_.SaveDeskIcons(EmptyIconList()));
    // After this the row's opcount reads 1, which UpdateSettings must leave alone.
    ASSERT_TRUE(store_.MarkDesktopScanned());

    AppSettings changed = DefaultAppSettings();
    changed.ymcolour = 0x00AB8325;
    changed.weathercolour = 0x00FFFFFF;
    changed.bqbackdrop = "/tmp/back.png";
    changed.isstart = 0;
    changed.weathercity = "安庆";
    changed.opcount = 0;          // not written by UpdateSettings
    changed.deskpic = {1, 2, 3};  // nor this
    // UpdateSettings writes the colours, backdrop, isstart and city, but not opcount or deskpic,
    // so the file keeps opcount 1 and the empty list saved above.
    ASSERT_TRUE(store_.UpdateSettings(changed));

    AppSettings expected = changed;
    expected.opcount = 1;
    expected.deskpic = EmptyIconList();
    EXPECT_EQ(store_.LoadSettings(), expected);

    ASSERT_TRUE(store_.SaveBackdrop("/tmp/other.png"));
    AppSettings city;
    city.weathercity = "北京";
    // SaveWeatherCity takes only weathercity from its argument; the other fields of `city` are
    // default-constructed and must not reach the row.
    ASSERT_TRUE(store_.SaveWeatherCity(city));
    expected.bqbackdrop = "/tmp/other.png";
    expected.weathercity = "北京";
    EXPECT_EQ(store_.LoadSettings(), expected);

    // An empty path is stored as an empty text, not as NULL.
    ASSERT_TRUE(store_.SaveBackdrop(std::string_view()));
    RawConnection raw(dir_.DatabaseFile());
    EXPECT_EQ(raw.Number("SELECT count(*) FROM systable WHERE bqbackdrop=''"), 1);
}

TEST_F(StoreTest, SeveralSettingsRowsLoadTheFirstByRowIdAndAgreeAfterASave) {
    AppSettings older = DefaultAppSettings();
    older.timecolour = 0x000000FF;
    older.weathercity = "安庆";
    AppSettings newer = DefaultAppSettings();
    newer.timecolour = 0x00FF0000;
    // newer gets the lower rowid, older the next one.
    ASSERT_TRUE(store_.InsertSettings(newer));
    ASSERT_TRUE(store_.InsertSettings(older));
    RawConnection raw(dir_.DatabaseFile());
    // One statement maps rowid 1 to 9 and 2 to 8, so older now has the lowest rowid, 8, and is the
    // row LoadSettings reads.
    ASSERT_TRUE(raw.Execute("UPDATE systable SET rowid=10-rowid"));  // the row inserted last now comes first

    AppSettings expected = older;
    expected.deskpic.clear();  // never written by InsertSettings
    EXPECT_EQ(store_.LoadSettings(), expected);
    // Reading the first row of two adds no third.
    EXPECT_EQ(store_.CountSettingsRows(), 2);  // nothing was added

    // Saves write every row alike.
    AppSettings changed = expected;
    changed.ymcolour = 0x00ABCDEF;
    ASSERT_TRUE(store_.UpdateSettings(changed));
    const std::vector<std::uint8_t> icons = {'M', 'I', 'T', 'L', 4, 5};
    ASSERT_TRUE(store_.SaveDeskIcons(icons));
    // Both rows match, including the one whose timecolour was 0x00FF0000, so a save overwrites
    // every row with the loaded values. 11259375 is 0x00ABCDEF.
    EXPECT_EQ(raw.Number("SELECT count(*) FROM systable WHERE ymcolour=11259375 AND timecolour=255 AND "
                         "weathercity='安庆' AND deskpic=X'4D49544C0405'"),
              2);
    changed.deskpic = icons;
    EXPECT_EQ(store_.LoadSettings(), changed);
    EXPECT_EQ(store_.CountSettingsRows(), 2);
}

TEST_F(StoreTest, StoredNumbersThatDoNotFitTheirFieldReadAsTheDefault) {
    AppSettings saved = DefaultAppSettings();
    for (std::uint32_t AppSettings::*colour :
         {&AppSettings::ymcolour, &AppSettings::daycolour, &AppSettings::weekdaycolour, &AppSettings::timecolour,
          &AppSettings::nlrqcolour, &AppSettings::sizhucolour, &AppSettings::taisuicolour, &AppSettings::richongcolour,
          &AppSettings::jiericolour, &AppSettings::weathercolour}) {
        // Sets each colour field through a pointer to member, so all ten get one value the tests
        // can tell from the defaults.
        saved.*colour = 0x00123456;
    }
    saved.isstart = 0;
    ASSERT_TRUE(store_.InsertSettings(saved));
    ASSERT_TRUE(store_.MarkDesktopScanned());
    // Mirrors what loads return: MarkDesktopScanned leaves opcount at 1, and InsertSettings writes
    // no deskpic.
    saved.opcount = 1;
    saved.deskpic.clear();

    const AppSettings defaults = DefaultAppSettings();
    // Each case is one raw SQL assignment plus a function turning `saved` into the expected load.
    // A value that does not fit falls back to that field's default. The colour cases put the upper
    // bound at 16777215: 16777216 and 4294967295 read as the default, although the second fits the
    // uint32_t field.
    const struct {
        std::string assignment;
        void (*expect)(AppSettings&, const AppSettings& defaults);
    } kCases[] = {
        {"ymcolour='yellow'", [](AppSettings& s, const AppSettings& d) { s.ymcolour = d.ymcolour; }},
        {"daycolour=-1", [](AppSettings& s, const AppSettings& d) { s.daycolour = d.daycolour; }},
        {"weekdaycolour=16777216", [](AppSettings& s, const AppSettings& d) { s.weekdaycolour = d.weekdaycolour; }},
        {"timecolour=255.5", [](AppSettings& s, const AppSettings& d) { s.timecolour = d.timecolour; }},
        {"nlrqcolour=X'00FF'", [](AppSettings& s, const AppSettings& d) { s.nlrqcolour = d.nlrqcolour; }},
        {"sizhucolour=''", [](AppSettings& s, const AppSettings& d) { s.sizhucolour = d.sizhucolour; }},
        {"taisuicolour=4294967295", [](AppSettings& s, const AppSettings& d) { s.taisuicolour = d.taisuicolour; }},
        {"isstart='yes'", [](AppSettings& s, const AppSettings& d) { s.isstart = d.isstart; }},
        {"isstart=70000", [](AppSettings& s, const AppSettings& d) { s.isstart = d.isstart; }},
        {"opcount='1x'", [](AppSettings& s, const AppSettings& d) { s.opcount = d.opcount; }},
        // Values that fit are read as they are: the largest colour, 0, a number stored as text
        // (the column turns it into an integer) and NULL, which reads as 0.
        {"richongcolour=16777215", [](AppSettings& s, const AppSettings&) { s.richongcolour = 0x00FFFFFF; }},
        {"jiericolour=0", [](AppSettings& s, const AppSettings&) { s.jiericolour = 0; }},
        {"weathercolour='255'", [](AppSettings& s, const AppSettings&) { s.weathercolour = 255; }},
        {"isstart=NULL", [](AppSettings& s, const AppSettings&) { s.isstart = 0; }},
    };
    RawConnection raw(dir_.DatabaseFile());
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.assignment);
        // Each assignment changes one column of the only row, so exactly one field should differ
        // from `saved`.
        ASSERT_TRUE(raw.Execute("UPDATE systable SET " + testCase.assignment));
        AppSettings expected = saved;
        testCase.expect(expected, defaults);
        EXPECT_EQ(store_.LoadSettings(), expected);
        // UpdateSettings restores every column it writes but not opcount, which some cases change,
        // so opcount is reset by hand. Otherwise the next case would start from a different row.
        ASSERT_TRUE(store_.UpdateSettings(saved));  // back to the saved row
        ASSERT_TRUE(raw.Execute("UPDATE systable SET opcount=1"));
    }
    // No case made a load insert a row, even when a value could not be read.
    EXPECT_EQ(store_.CountSettingsRows(), 1);
}

TEST_F(StoreTest, TextsWithQuotesAndSqlAreStoredAndReadBackUnchanged) {
    store_.LoadSettings();
    for (const std::string& text : kNastyTexts) {
        SCOPED_TRACE(text);
        AppSettings settings = DefaultAppSettings();
        settings.bqbackdrop = text;
        settings.weathercity = text;
        ASSERT_TRUE(store_.UpdateSettings(settings));
        const AppSettings loaded = store_.LoadSettings();
        EXPECT_EQ(loaded.bqbackdrop, text);
        // Reading the city back through StorableWeatherCity also shows that texts with quotes
        // survive the shortening.
        EXPECT_EQ(loaded.weathercity, StorableWeatherCity(text));  // a city keeps its first 30 characters
        ASSERT_TRUE(store_.SaveBackdrop(text + "!"));
        EXPECT_EQ(store_.LoadSettings().bqbackdrop, text + "!");

        // The note fields are id, text, time, status and shown time, as the note test below reads
        // them back.
        ASSERT_TRUE(store_.AddNote({0, text, 20140315093005, 0, 0}));
        EXPECT_EQ(store_.LatestUnshownNote().bqtext, text);

        // The target is matched exactly: before the add nothing matches, after it one row does.
        EXPECT_EQ(store_.CountDeskShortcutsByTarget(text), 0);
        ASSERT_TRUE(store_.AddDeskShortcut({0, text, text}));
        EXPECT_EQ(store_.CountDeskShortcutsByTarget(text), 1);
    }
    // One shortcut was added per text, so loading gives them in insertion order with name and
    // target both equal to the text.
    const std::vector<DeskShortcut> rows = store_.LoadDeskShortcuts();
    EXPECT_EQ(Names(rows), kNastyTexts);
    EXPECT_EQ(Targets(rows), kNastyTexts);
    EXPECT_EQ(store_.CountSettingsRows(), 1);
    // Each pass added one note, and none was marked shown.
    EXPECT_EQ(store_.CountUnshownNotes(), static_cast<int>(kNastyTexts.size()));
}

TEST_F(StoreTest, DeskShortcutsComeBackInIdOrderOrNoneAtAll) {
    EXPECT_TRUE(store_.LoadDeskShortcuts().empty());

    ASSERT_TRUE(store_.AddDeskShortcut({0, "记事本", "/usr/bin/gedit"}));
    ASSERT_TRUE(store_.AddDeskShortcut({0, "计算器", "/usr/bin/gnome-calculator"}));
    const std::vector<DeskShortcut> rows = store_.LoadDeskShortcuts();
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"记事本", "计算器"}));
    EXPECT_EQ(Targets(rows), (std::vector<std::string>{"/usr/bin/gedit", "/usr/bin/gnome-calculator"}));
    ASSERT_EQ(rows.size(), 2u);
    // Ids grow with insertion, which is the order LoadDeskShortcuts returns.
    EXPECT_LT(rows[0].id, rows[1].id);

    // A removal names both the row id and its target.
    ASSERT_TRUE(store_.RemoveDeskShortcut(rows[0].id, "/usr/bin/gedit"));
    EXPECT_EQ(Names(store_.LoadDeskShortcuts()), std::vector<std::string>{"计算器"});
}

// The rows are read by the names of their columns, so that a table whose
// columns stand in another order reads the same.
TEST_F(StoreTest, DeskShortcutsAreReadByColumnName) {
    RawConnection raw(dir_.DatabaseFile());
    ASSERT_TRUE(raw.Execute("DROP TABLE desktable"));
    // The columns are reversed and the id is given as 7, so reading by position would mix name,
    // target and id.
    ASSERT_TRUE(raw.Execute("CREATE TABLE desktable (filename TEXT, deskname TEXT, id INTEGER PRIMARY KEY)"));
    ASSERT_TRUE(raw.Execute("INSERT INTO desktable (filename, deskname, id) VALUES ('/usr/bin/gedit', '记事本', 7)"));
    // The store's own insert into the reordered table works too; its row gets an id above 7 and
    // loads second.
    ASSERT_TRUE(store_.AddDeskShortcut({0, "计算器", "/usr/bin/gnome-calculator"}));
    const std::vector<DeskShortcut> rows = store_.LoadDeskShortcuts();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 7);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"记事本", "计算器"}));
    EXPECT_EQ(Targets(rows), (std::vector<std::string>{"/usr/bin/gedit", "/usr/bin/gnome-calculator"}));
    EXPECT_EQ(store_.CountDeskShortcutsByTarget("/usr/bin/gedit"), 1);
}

// Each row carries the icon at its place in the icon list; a removal takes
// that icon out with the row, and the others keep theirs.
TEST_F(StoreTest, EachDeskShortcutCarriesTheIconAtItsPlaceAndLosesItWithTheRow) {
    // Four rows, each using its target as its name too.
    for (const char* target : {"/a", "/b", "/c", "/d"}) ASSERT_TRUE(store_.AddDeskShortcut({0, target, target}));
    const StoredIcon red = IconOfColour(0xFFFF0000);
    const StoredIcon green = IconOfColour(0xFF00FF00);
    const StoredIcon blue = IconOfColour(0xFF0000FF);
    // The list has three places (red, green, a missing marker) for four rows, so the last row
    // falls past the end.
    ASSERT_TRUE(store_.SaveDeskIcons(EncodeIconList(std::vector<StoredIcon>{red, green, MissingIcon()})));
    std::vector<DeskShortcut> rows = store_.LoadDeskShortcuts();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].icon, red);
    EXPECT_EQ(rows[1].icon, green);
    EXPECT_EQ(rows[2].icon, std::nullopt);  // kept as missing
    EXPECT_EQ(rows[3].icon, std::nullopt);  // past the list's end

    rows[3].icon = blue;
    // DeskIconList writes the rows' icons in row order. A row without an icon ahead of one with an
    // icon becomes MissingIcon(), so later places do not shift.
    EXPECT_EQ(DeskIconList(rows), EncodeIconList(std::vector<StoredIcon>{red, green, MissingIcon(), blue}));
    ASSERT_TRUE(store_.SaveDeskIcons(DeskIconList(rows)));
    // Removing /b takes green out of place 1: red, missing, blue remain, and blue now sits at the
    // place of /d, the third row.
    ASSERT_TRUE(store_.RemoveDeskShortcut(rows[1].id, "/b"));
    EXPECT_EQ(store_.LoadSettings().deskpic, EncodeIconList(std::vector<StoredIcon>{red, MissingIcon(), blue}));
    rows = store_.LoadDeskShortcuts();
    EXPECT_EQ(Targets(rows), (std::vector<std::string>{"/a", "/c", "/d"}));
    EXPECT_EQ(rows[2].icon, blue);

    // A list that is not valid gives every row none.
    ASSERT_TRUE(store_.SaveDeskIcons(std::vector<std::uint8_t>{'M', 'I', 'T', 'L', 1}));
    for (const DeskShortcut& row : store_.LoadDeskShortcuts()) EXPECT_EQ(row.icon, std::nullopt) << row.filename;
}

TEST_F(StoreTest, RemovedDeskTargetsAreRememberedOnceUntilForgotten) {
    EXPECT_TRUE(store_.LoadRemovedDeskTargets().empty());
    for (const char* target : {"/home/u/Desktop/a.desktop", "/home/u/Desktop/b'c.desktop"}) {
        ASSERT_TRUE(store_.AddDeskShortcut({0, "x", target}));
        ASSERT_TRUE(store_.RemoveDeskShortcut(store_.LoadDeskShortcuts().front().id, target));
    }
    ASSERT_TRUE(store_.AddDeskShortcut({0, "again", "/home/u/Desktop/a.desktop"}));
    // Removing the same target a second time does not list it twice.
    ASSERT_TRUE(store_.RemoveDeskShortcut(store_.LoadDeskShortcuts().front().id, "/home/u/Desktop/a.desktop"));
    EXPECT_EQ(store_.LoadRemovedDeskTargets(),
              (std::vector<std::string>{"/home/u/Desktop/a.desktop", "/home/u/Desktop/b'c.desktop"}));
    // A remembered removed target holds no desk row.
    EXPECT_EQ(store_.CountDeskShortcutsByTarget("/home/u/Desktop/a.desktop"), 0);

    // Forgetting takes out only the named target.
    ASSERT_TRUE(store_.ForgetRemovedDeskTarget("/home/u/Desktop/a.desktop"));
    EXPECT_EQ(store_.LoadRemovedDeskTargets(), std::vector<std::string>{"/home/u/Desktop/b'c.desktop"});
}

// A removal writes the icon list, the row and the removed target in one
// transaction: when any write fails, none of them stays, and the answer says which.
struct FailingRemoval {
    // Printed by PrintTo and used as the test-name suffix in INSTANTIATE_TEST_SUITE_P.
    const char* name;
    const char* breakage;  // run on the database before the removal
    const char* failure;   // in the answer
};

// Lets gtest show the parameter by name in failure messages instead of raw bytes.
void PrintTo(const FailingRemoval& removal, std::ostream* out) {
    *out << removal.name;
}

// Reuses StoreTest's SetUp and adds one FailingRemoval per run.
class DeskRemovalFailureTest : public StoreTest, public testing::WithParamInterface<FailingRemoval> {};

TEST_P(DeskRemovalFailureTest, RollsBackAsAWhole) {
    ASSERT_TRUE(store_.AddDeskShortcut({0, "x", "/d/x.desktop"}));
    ASSERT_TRUE(store_.AddDeskShortcut({0, "y", "/d/y.desktop"}));
    const std::vector<std::uint8_t> icons =
        EncodeIconList(std::vector<StoredIcon>{IconOfColour(0xFFFF0000), IconOfColour(0xFF00FF00)});
    ASSERT_TRUE(store_.SaveDeskIcons(icons));
    RawConnection raw(dir_.DatabaseFile());
    // The breakage comes after the icons are saved, so it can only affect the removal.
    ASSERT_TRUE(raw.Execute(GetParam().breakage));

    // Removes the first row, x; DeskRemoval converts to false on failure and carries the message
    // in `failure`.
    const DeskRemoval removal = store_.RemoveDeskShortcut(store_.LoadDeskShortcuts().front().id, "/d/x.desktop");
    EXPECT_FALSE(removal);
    EXPECT_NE(removal.failure.find(GetParam().failure), std::string::npos) << removal.failure;
    // Both rows are still there and the icon list is the same bytes, so nothing from the removal
    // stayed.
    EXPECT_EQ(Targets(store_.LoadDeskShortcuts()), (std::vector<std::string>{"/d/x.desktop", "/d/y.desktop"}));
    EXPECT_EQ(store_.LoadSettings().deskpic, icons);
    EXPECT_LE(raw.Number("SELECT count(*) FROM deskremoved"), 0);  // -1 where the table is gone
    // The transaction is over: the next write goes through.
    EXPECT_TRUE(store_.AddDeskShortcut({0, "z", "/d/z.desktop"}));
}

// Three ways to fail: a trigger refuses the delete, a trigger refuses remembering the target, or
// the remembered-targets table is gone. Runs are named e.g. RollsBackAsAWhole/RowNotDeleted.
INSTANTIATE_TEST_SUITE_P(
    StoreTest, DeskRemovalFailureTest,
    testing::Values(
        FailingRemoval{"RowNotDeleted",
                       "CREATE TRIGGER refuse BEFORE DELETE ON desktable BEGIN SELECT RAISE(ABORT, 'refused'); END",
                       "was not deleted: refused"},
        FailingRemoval{"TargetNotRemembered",
                       "CREATE TRIGGER refuse BEFORE INSERT ON deskremoved BEGIN SELECT RAISE(ABORT, 'refused'); END",
                       "not remembered as removed: refused"},
        FailingRemoval{"NoRemovedTable", "DROP TABLE deskremoved", "not remembered as removed"}),
    [](const testing::TestParamInfo<FailingRemoval>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AnIconListOverTheLimitIsNotReadAndTheRestOfTheSettingsAre) {
    RawConnection raw(dir_.DatabaseFile());
    // Loading first makes the settings row that the raw updates change.
    store_.LoadSettings();  // the first row
    ASSERT_TRUE(store_.SaveDeskIcons(EmptyIconList()));
    ASSERT_TRUE(raw.Execute(
        ("UPDATE systable SET opcount=1, deskpic=zeroblob(" + std::to_string(kIconListLimit + 1) + ")").c_str()));
    const AppSettings settings = store_.LoadSettings();
    // The over-long list loads as empty, while opcount in the same row still loads.
    EXPECT_TRUE(settings.deskpic.empty());
    EXPECT_EQ(settings.opcount, 1);
    // A list exactly at the limit is read whole, so the limit is inclusive.
    ASSERT_TRUE(raw.Execute(("UPDATE systable SET deskpic=zeroblob(" + std::to_string(kIconListLimit) + ")").c_str()));
    EXPECT_EQ(store_.LoadSettings().deskpic.size(), kIconListLimit);
}

TEST_F(StoreTest, ABatchOfDeskShortcutsIsAddedInOrderWhollyOrNotAtAll) {
    const std::vector<DeskShortcut> batch = {{0, "甲", "/a"}, {0, "乙", "/b"}};
    ASSERT_TRUE(store_.AddDeskShortcuts(batch));
    EXPECT_EQ(Targets(store_.LoadDeskShortcuts()), (std::vector<std::string>{"/a", "/b"}));

    RawConnection raw(dir_.DatabaseFile());
    ASSERT_TRUE(
        raw.Execute("CREATE TRIGGER refuse BEFORE INSERT ON desktable WHEN NEW.filename='/bad' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const std::vector<DeskShortcut> failing = {{0, "丙", "/c"}, {0, "坏", "/bad"}};
    EXPECT_FALSE(store_.AddDeskShortcuts(failing));
    // /c is gone again, so the batch was rolled back as one.
    EXPECT_EQ(store_.CountDeskShortcutsByTarget("/c"), 0);
    EXPECT_EQ(store_.LoadDeskShortcuts().size(), 2u);
}

TEST_F(StoreTest, NotesAreShownNewestFirstAndMarkedOrDeleted) {
    // With no unshown note the load returns a note with id 0.
    EXPECT_EQ(store_.LatestUnshownNote().id, 0);
    // Status 1 and shown time 99 are passed but not stored, as the raw check on id 1 below shows.
    ASSERT_TRUE(store_.AddNote({0, "first", 20140315093005, 1, 99}));  // status and shown time are not taken
    ASSERT_TRUE(store_.AddNote({0, "second", 20140316100000, 0, 0}));
    EXPECT_EQ(store_.CountUnshownNotes(), 2);

    Note latest = store_.LatestUnshownNote();
    // The second note has both the larger id and the later bqtime, so this test does not tell
    // which of them sets the order.
    EXPECT_EQ(latest.id, 2);
    EXPECT_EQ(latest.bqtext, "second");
    EXPECT_EQ(latest.bqtime, 20140316100000);
    EXPECT_EQ(latest.bqstatus, 0);
    EXPECT_EQ(latest.bqstatime, 0);

    latest.bqstatime = 20140316100105;
    // Marking writes status 1 and the shown time from the note passed in; the other row stays
    // unshown with a NULL time.
    ASSERT_TRUE(store_.MarkNoteShown(latest));
    RawConnection raw(dir_.DatabaseFile());
    EXPECT_EQ(raw.Number("SELECT bqstatime FROM bianqiantable WHERE id=2 AND bqstatus=1"), 20140316100105);
    EXPECT_EQ(raw.Number("SELECT count(*) FROM bianqiantable WHERE id=1 AND bqstatus=0 AND bqstatime IS NULL"), 1);

    const Note first = store_.LatestUnshownNote();
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.bqtext, "first");
    ASSERT_TRUE(store_.MarkNoteShown(first));
    EXPECT_EQ(store_.CountUnshownNotes(), 0);
    // When every note is shown, the result has id 0 and empty text.
    const Note none = store_.LatestUnshownNote();
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.bqtext, "");

    // A note that has been shown can still be deleted by id.
    ASSERT_TRUE(store_.DeleteNote(1));
    EXPECT_EQ(raw.Number("SELECT count(*) FROM bianqiantable"), 1);
}

TEST_F(StoreTest, SeenInfoLinesAreCountedByStamp) {
    constexpr std::int64_t kStamp = 20141001120000;
    EXPECT_EQ(store_.CountSeenInfoLine(kStamp), 0);
    ASSERT_TRUE(store_.AddSeenInfoLine(kStamp));
    EXPECT_EQ(store_.CountSeenInfoLine(kStamp), 1);
    // Stamps are counted by exact value: the next stamp counts 0.
    EXPECT_EQ(store_.CountSeenInfoLine(kStamp + 1), 0);
}

// A place off the globe is read as none, so that the city is looked up again.
TEST_F(StoreTest, AKeptPlaceOffTheGlobeIsReadAsNone) {
    const double kInfinity = std::numeric_limits<double>::infinity();
    // Each case lies outside latitude -90..90 or longitude -180..180, is infinite or is NaN. 1e308
    // is finite but far past 90.
    const WeatherPlace kOff[] = {
        {"安庆", 1e308, 117.0}, {"安庆", kInfinity, 117.0}, {"安庆", 30.5, -kInfinity},
        {"安庆", -90.5, 117.0}, {"安庆", 30.5, 180.5},      {"安庆", std::nan(""), 117.0},
    };
    for (const WeatherPlace& place : kOff) {
        ASSERT_TRUE(store_.SaveWeatherPlace(place));
        EXPECT_EQ(store_.LoadWeatherPlace(), WeatherPlace{}) << place.latitude << ", " << place.longitude;
    }
    // The exact poles and ±180 are read back, so both bounds are inclusive.
    for (const WeatherPlace& edge : {WeatherPlace{"南极", -90, -180}, WeatherPlace{"北极", 90, 180}}) {
        ASSERT_TRUE(store_.SaveWeatherPlace(edge));
        EXPECT_EQ(store_.LoadWeatherPlace(), edge);
    }
}

TEST_F(StoreTest, TheWeatherPlaceIsOneRowReplacedByEachSave) {
    EXPECT_EQ(store_.LoadWeatherPlace(), WeatherPlace{});
    ASSERT_TRUE(store_.SaveWeatherPlace({"安庆", 30.51365, 117.04723}));
    // Saving again replaces the place, even with a text holding SQL.
    ASSERT_TRUE(store_.SaveWeatherPlace({kNastyTexts[1], -33.86785, 151.20732}));
    EXPECT_EQ(store_.LoadWeatherPlace(), (WeatherPlace{kNastyTexts[1], -33.86785, 151.20732}));
    RawConnection raw(dir_.DatabaseFile());
    EXPECT_EQ(raw.Number("SELECT count(*) FROM weatherplace"), 1);

    // A row whose coordinates are no numbers (edited by hand) is no place.
    ASSERT_TRUE(raw.Execute("UPDATE weatherplace SET latitude='north'"));
    EXPECT_EQ(store_.LoadWeatherPlace(), WeatherPlace{});
    // A file of an older version, without the table, keeps no place and saves none.
    ASSERT_TRUE(raw.Execute("DROP TABLE weatherplace"));
    EXPECT_EQ(store_.LoadWeatherPlace(), WeatherPlace{});
    // Without the table the save fails and does not create it.
    EXPECT_FALSE(store_.SaveWeatherPlace({"安庆", 30.5, 117.0}));
}

// Fields of the rule not set here keep Reminder's defaults.
Reminder MakeReminder(std::string title, ReminderDateKind kind, int month, int day, bool leap = false) {
    Reminder reminder;
    reminder.title = std::move(title);
    reminder.rule.kind = kind;
    reminder.rule.month = month;
    reminder.rule.day = day;
    reminder.rule.leapMonth = leap;
    return reminder;
}

TEST_F(StoreTest, RemindersAreAddedEditedAndDeleted) {
    EXPECT_TRUE(store_.LoadReminders().empty());
    Reminder birthday = MakeReminder("妈妈生日", ReminderDateKind::kLunar, 8, 15);
    birthday.rule.firstYear = 1964;
    birthday.rule.leadDays = 3;
    Reminder wedding = MakeReminder(kNastyTexts[1], ReminderDateKind::kGregorian, 5, 20);
    wedding.rule.count = ReminderCount::kYears;
    ASSERT_TRUE(store_.AddReminder(birthday));
    ASSERT_TRUE(store_.AddReminder(wedding));
    // A lunar leap fourth month with day 30 is accepted.
    ASSERT_TRUE(store_.AddReminder(MakeReminder("闰月", ReminderDateKind::kLunar, 4, 30, true)));

    std::vector<StoredReminder> loaded = store_.LoadReminders();
    ASSERT_EQ(loaded.size(), 3U);
    EXPECT_EQ(loaded[0].reminder.title, "妈妈生日");
    // The whole rule compares equal after the round trip, including firstYear, leadDays and count.
    EXPECT_EQ(loaded[0].reminder.rule, birthday.rule);
    EXPECT_EQ(loaded[1].reminder.title, kNastyTexts[1]);
    EXPECT_EQ(loaded[1].reminder.rule, wedding.rule);
    EXPECT_TRUE(loaded[2].reminder.rule.leapMonth);
    // A reminder never shown reads shownDay 0.
    EXPECT_EQ(loaded[0].shownDay, 0);

    // The shown day is a yyyymmdd number.
    ASSERT_TRUE(store_.MarkReminderShown(loaded[0].reminder.id, 20240914));
    EXPECT_EQ(store_.LoadReminders()[0].shownDay, 20240914);
    // An edit keeps the row and its id; a new date may be due again, so it is shown again.
    Reminder edited = loaded[0].reminder;
    edited.title = "母亲生日";
    edited.rule.day = 16;
    ASSERT_TRUE(store_.UpdateReminder(edited));
    loaded = store_.LoadReminders();
    EXPECT_EQ(loaded[0].reminder.id, edited.id);
    EXPECT_EQ(loaded[0].reminder.title, "母亲生日");
    EXPECT_EQ(loaded[0].reminder.rule.day, 16);
    EXPECT_EQ(loaded[0].shownDay, 0);

    // Deleting the middle reminder keeps the order of the others.
    ASSERT_TRUE(store_.DeleteReminder(loaded[1].reminder.id));
    loaded = store_.LoadReminders();
    ASSERT_EQ(loaded.size(), 2U);
    EXPECT_EQ(loaded[1].reminder.title, "闰月");

    // An invalid rule is never written.
    EXPECT_FALSE(store_.AddReminder(MakeReminder("闰正月", ReminderDateKind::kLunar, 1, 1, true)));
    Reminder badEdit = loaded[0].reminder;
    badEdit.rule.leadDays = 2;
    EXPECT_FALSE(store_.UpdateReminder(badEdit));
    // The refused edit left the stored leadDays at 3.
    EXPECT_EQ(store_.LoadReminders()[0].reminder.rule.leadDays, 3);
}

TEST_F(StoreTest, RemindersEditedByHandIntoNoRuleAreSkipped) {
    ASSERT_TRUE(store_.AddReminder(MakeReminder("a", ReminderDateKind::kLunar, 8, 15)));
    ASSERT_TRUE(store_.AddReminder(MakeReminder("b", ReminderDateKind::kGregorian, 2, 29)));
    ASSERT_TRUE(store_.AddReminder(MakeReminder("c", ReminderDateKind::kLunar, 1, 1)));
    RawConnection raw(dir_.DatabaseFile());
    // Lunar day 31 makes the row invalid.
    ASSERT_TRUE(raw.Execute("UPDATE remindtable SET remday=31 WHERE title='a'"));
    ASSERT_TRUE(raw.Execute("UPDATE remindtable SET datekind='lunar' WHERE title='b'"));
    // Rows that no longer form a rule are skipped, and the load still returns the rest.
    const std::vector<StoredReminder> loaded = store_.LoadReminders();
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0].reminder.title, "c");
}

TEST_F(StoreTest, AFileWithoutTheReminderTableGainsItAtStart) {
    RawConnection raw(dir_.DatabaseFile());
    ASSERT_TRUE(raw.Execute("DROP TABLE remindtable"));
    // Without the table the load is empty rather than failing.
    EXPECT_TRUE(store_.LoadReminders().empty());
    EXPECT_FALSE(store_.AddReminder(MakeReminder("a", ReminderDateKind::kLunar, 8, 15)));
    // CreateMissingTables on an open store adds the table back.
    store_.CreateMissingTables();
    EXPECT_TRUE(store_.AddReminder(MakeReminder("a", ReminderDateKind::kLunar, 8, 15)));
    EXPECT_EQ(raw.Number("SELECT count(*) FROM remindtable"), 1);
}

TEST_F(StoreTest, FailingStatementRollsBackAndReturnsFalse) {
    RawConnection raw(dir_.DatabaseFile());
    ASSERT_TRUE(
        raw.Execute("CREATE TRIGGER refuse BEFORE INSERT ON bianqiantable BEGIN SELECT RAISE(ABORT, 'no'); "
                    "END"));
    // The trigger aborts the insert, so AddNote answers false and stores nothing.
    EXPECT_FALSE(store_.AddNote({0, "refused", 1, 0, 0}));
    EXPECT_EQ(store_.CountUnshownNotes(), 0);

    // The rollback ended the transaction: another connection can write at
    // once, and the store's next write opens a transaction of its own.
    EXPECT_TRUE(raw.Execute("BEGIN IMMEDIATE; DROP TRIGGER refuse; COMMIT"));
    EXPECT_TRUE(store_.AddNote({0, "accepted", 2, 0, 0}));
    EXPECT_EQ(store_.CountUnshownNotes(), 1);

    // A statement against a missing table fails the same way.
    ASSERT_TRUE(raw.Execute("DROP TABLE myinfotable"));
    EXPECT_FALSE(store_.AddSeenInfoLine(1));
    EXPECT_EQ(store_.CountSeenInfoLine(1), 0);
    // The failure on one table does not stop writes to another.
    EXPECT_TRUE(store_.AddNote({0, "still writable", 3, 0, 0}));
}

TEST_F(StoreTest, DeskIconsUpdateTheOneRowOrInsertARowOfTheirOwn) {
    const std::vector<std::uint8_t> icons = {'M', 'I', 'T', 'L', 0, 0, 0, 0xFF, 7, 8, 9};
    RawConnection raw(dir_.DatabaseFile());

    // Zero rows: a row holding only deskpic is inserted.
    ASSERT_TRUE(store_.SaveDeskIcons(icons));
    EXPECT_EQ(store_.CountSettingsRows(), 1);
    // Length 11 is the size of icons; the other columns stay NULL.
    EXPECT_EQ(raw.Number("SELECT count(*) FROM systable WHERE ymcolour IS NULL AND length(deskpic)=11"), 1);
    AppSettings onlyIcons;  // the other columns are NULL and read as 0 or empty
    onlyIcons.deskpic = icons;
    EXPECT_EQ(store_.LoadSettings(), onlyIcons);

    // One row: that row is updated.
    const std::vector<std::uint8_t> more = {'M', 'I', 'T', 'L', 1, 2};
    ASSERT_TRUE(store_.SaveDeskIcons(more));
    EXPECT_EQ(store_.CountSettingsRows(), 1);
    EXPECT_EQ(store_.LoadSettings().deskpic, more);
}

}  // namespace
}  // namespace lumeo
