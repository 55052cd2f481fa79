/*
 * Runs the SQLite wrapper against a real file, with one small table made by the fixture. What a
 * test has stored is read back either through the wrapper or through a separate handle on the same
 * path, which sees only what was committed. Errors provoked on purpose are taken out of the
 * fixture's collector by the test that caused them.
 */
#include "platform/sqlite/Database.h"

#include "platform/Files.h"
#include "tests/support/Home.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sqlite.h"

#include <QFileInfo>
#include <gmock/gmock.h>

#include <numeric>

namespace {

using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::HasSubstr;

struct Note {
    qint64 id = 0;
    QString text;
    qint64 number = 0;

    bool operator==(const Note&) const = default;
};

const zv::sqlite::Table<Note> kNotes("notes", {{"id", &Note::id}, {"text", &Note::text}, {"number", &Note::number}});

struct DatabaseTest : testing::Test {
    DatabaseTest()
    {
        EXPECT_TRUE(db.open(path, 10ms));
        db.execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT NOT NULL, number INTEGER)");
    }

    bool add(const QString& text) { return db.run("INSERT INTO notes (text) VALUES (?)", text); }
    QString texts() const { return test::SqliteFile(path)("SELECT text FROM notes"); }

    const QString path = test::Home::current().path("test.db");
    test::SqlErrors errors;
    zv::sqlite::Database db;
};

TEST_F(DatabaseTest, RecordsComeBackAsTheyWent)
{
    // Values that careless handling would change: a quote that would end an SQL literal, a NUL
    // inside the text, and 2^53 + 1, which a double would round to 2^53. The null QString must go
    // in as empty text, since the column is NOT NULL.
    std::vector<Note> notes{{.text = "'); DROP TABLE notes; --", .number = std::numeric_limits<qint64>::min() + 1},
                            {.text = QString("晚风🎵") + QChar(0) + "after", .number = (1LL << 53) + 1},
                            {.text = QString()}};
    ASSERT_TRUE(db.insertAll(kNotes, std::span(notes)));
    notes[2].number = 7;
    ASSERT_TRUE(db.update(kNotes, notes[2]));

    EXPECT_EQ(notes[2].id, 3);
    EXPECT_EQ(db.rows(kNotes, kNotes.select()), notes);
}

TEST_F(DatabaseTest, AnIdListHasNoLimitOfLength)
{
    std::vector<qint64> ids(300'000);
    std::iota(ids.begin(), ids.end(), 2);
    ASSERT_TRUE(add("kept") && add("gone"));
    // The list is one bound parameter, so SQLite's limit on their number does not matter. The ids
    // run from 2 to 300001: "kept" has id 1 and stays, "gone" has id 2 and goes.
    EXPECT_TRUE(db.run("DELETE FROM notes WHERE id IN (SELECT value FROM json_each(?))", ids));
    EXPECT_EQ(texts(), "kept");
}

TEST_F(DatabaseTest, AQueryThatFailsHalfWayGivesNothingAndNamesItsCaller)
{
    // The first row is valid JSON, so the query yields one result before the second row fails it.
    ASSERT_TRUE(add("1") && add("no json"));
    EXPECT_FALSE(db.rows(zv::sqlite::firstColumn<QString>, "SELECT json(text) FROM notes"));
    EXPECT_THAT(errors.take().toStdString(),
                ContainsRegex(R"(DatabaseTest.cpp\] \[[0-9]+\] sqlite error: malformed JSON)"));
}

TEST_F(DatabaseTest, TransactionsNest)
{
    // The inner callback returns false, which undoes b alone; the negated result lets the outer
    // one go on and commit a and c.
    EXPECT_TRUE(db.transaction([&] { return add("a") && !db.transaction([&] { return !add("b"); }) && add("c"); }));
    // Here the inner transaction succeeds, yet the outer callback turns that into false, so d is
    // undone with it.
    EXPECT_FALSE(db.transaction([&] { return !db.transaction([&] { return add("d"); }); }));
    EXPECT_EQ(texts(), "a c");
}

TEST_F(DatabaseTest, ALockedFileFailsAWriteButNotARead)
{
    ASSERT_TRUE(add("old"));
    const test::SqliteFile other(path);
    other("BEGIN EXCLUSIVE");
    EXPECT_FALSE(db.transaction([&] { return add("lost"); }));
    EXPECT_THAT(errors.take().toStdString(), HasSubstr("database is locked"));
    EXPECT_EQ(db.value<QString>("SELECT text FROM notes"), "old");

    other("COMMIT");
    EXPECT_TRUE(add("new"));
    EXPECT_EQ(texts(), "old new");
}

TEST_F(DatabaseTest, AFileThatIsNoDatabaseIsRefusedAndLeftAlone)
{
    const QString letter = test::Home::current().path("letter.db");
    const QByteArray content(4096, 'x');
    ASSERT_TRUE(zv::writeFileAtomically(letter, content));
    const test::LogCapture log;

    EXPECT_FALSE(db.open(letter));
    // The failed open has also let go of the database that the fixture had opened.
    EXPECT_FALSE(add("a"));
    EXPECT_EQ(log.warnings().filter("file is not a database").size(), 1);
    EXPECT_THAT(errors.take().toStdString(), HasSubstr("not open"));
    EXPECT_EQ(zv::readFile(letter), content);
}

TEST_F(DatabaseTest, EveryFileIsPrivate)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(QFileInfo(path + suffix).permissions(),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
            << suffix;
}

TEST_F(DatabaseTest, AColumnIsAddedOnceWhateverItsCase)
{
    EXPECT_TRUE(db.addColumn("notes", "mood", "TEXT"));
    // SQLite compares column names without regard to case, so adding MOOD would be a
    // duplicate-column error if it were tried.
    EXPECT_TRUE(db.addColumn("notes", "MOOD", "TEXT"));
    EXPECT_EQ(test::SqliteFile(path)("SELECT name FROM pragma_table_info('notes')"), "id text number mood");
}

} // namespace
