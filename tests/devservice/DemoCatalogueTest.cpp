/*
 * Checks the demo catalogue and its tunes directly, with no service running. The catalogue tests
 * read the object that demoCatalogue() returns and reach entries of known character through the
 * landmark constants. The tune tests follow a number through compose(), which gives a score whose
 * timing is checked, and synthesise(), which turns the score into samples whose loudness is
 * checked.
 */
#include "devservice/demo/Catalogue.h"
#include "devservice/music/Synthesiser.h"

#include <QSet>

namespace {

using namespace devservice;
using namespace devservice::landmark;

TEST(DemoCatalogue, IsLargeEnoughToNeedEveryPager)
{
    const Catalogue& catalogue = demoCatalogue();
    EXPECT_GT(catalogue.songs.all().size(), 3'000);
    EXPECT_GT(catalogue.listCategory(kLargeCategory)->members.size(), 200);
    EXPECT_GT(catalogue.artists[kProlificArtist].songs.size(), 200);
    EXPECT_GT(catalogue.artists[kProlificArtist].albums.size(), 50);
    EXPECT_GT(catalogue.songLists[kLongSongList].songs.size(), 1'000);
    EXPECT_GT(catalogue.artistGroups.begin()->members.size(), 96);
}

TEST(DemoCatalogue, HasNoEmptyCornerAndNoSharedId)
{
    const Catalogue& catalogue = demoCatalogue();
    // Ids of different kinds go into this one list, so an album that shares its id with a station
    // fails as surely as two equal songs.
    Ids ids = catalogue.songs.all() + catalogue.artists.all();
    const auto expectMembers = [&](const auto& groups) {
        for (const Group& group : groups) {
            EXPECT_GE(group.members.size(), 4) << group.title.toStdString();
            ids.append(group.id);
        }
    };
    expectMembers(catalogue.listCategories);
    for (const auto* groups :
         {&catalogue.artistGroups, &catalogue.boardGroups, &catalogue.programmeGroups, &catalogue.stationGroups})
        expectMembers(*groups);

    const auto expectPlayable = [&](const auto& shelf) {
        for (const auto& record : shelf) {
            ASSERT_GE(record.songs.size(), 4) << record.title.toStdString();
            // These two lists must begin with a song that is not free, while the other records
            // must begin with a free one.
            const bool isLocked = record.id == kPaidSongList || record.id == kRefusedSongList;
            EXPECT_EQ(catalogue.songs[record.songs.first()].isFree(), !isLocked) << record.title.toStdString();
            ids.append(record.id);
        }
    };
    expectPlayable(catalogue.albums);
    expectPlayable(catalogue.songLists);
    expectPlayable(catalogue.boards);
    expectPlayable(catalogue.stations);
    EXPECT_EQ(QSet(ids.begin(), ids.end()).size(), ids.size());
}

TEST(DemoTunes, LastOneToThreeMinutesAndHoldWholeStanzas)
{
    for (int tune = 0; tune < kTuneCount; ++tune) {
        SCOPED_TRACE(tune);
        const Score score = compose(tune);
        // Tune 0 also sets the lower bound, so no tune may be shorter than it.
        EXPECT_THAT(score.seconds, testing::AllOf(testing::Ge(std::max(60, secondsOfTune(0))), testing::Le(180)));
        EXPECT_EQ(score.phrases.size() % 4, 0U);
        for (const Note& note : score.notes)
            ASSERT_LT(note.start + note.length, score.seconds);
    }
}

TEST(DemoTunes, SoundFromTheFirstMomentInEveryGenre)
{
    for (int tune = 0; tune < kGenreCount; ++tune) {
        const QByteArray audio = synthesise(compose(tune));
        // Two interleaved channels of sixteen-bit values make 2 * kSampleRate values a second. The
        // span only borrows from audio, which must outlive it.
        const std::span firstTenth(reinterpret_cast<const qint16*>(audio.constData()), 2 * kSampleRate / 10);
        EXPECT_GT(std::ranges::max(firstTenth), 2'000) << "tune " << tune;
    }
}

} // namespace
