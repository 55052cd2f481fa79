/*
 * Takes seven catalogue pages through the same round of states: network error, empty, loading and
 * content. For each page the test swaps the fault in the service and then presses the button of
 * the notice on show, so each state is reached by a retry from the one before. The pages differ
 * only in how they are made and in what they take for an empty reply.
 */
#include "app/pages/artists/ZVArtistDetailViewController.h"
#include "app/pages/artists/ZVArtistListViewController.h"
#include "app/pages/collection/ZVMusicCollectionViewController.h"
#include "app/pages/more/ZVMoreDataViewController.h"
#include "app/pages/radio/ZVAnchorViewController.h"
#include "app/pages/radio/ZVRadioViewController.h"
#include "app/pages/square/ZVMusicListViewController.h"
#include "catalogue/items/CollectionItems.h"
#include "tests/app/pages/CataloguePageTest.h"

namespace {

using PageFaultsTest = CataloguePageTest;

TEST_F(PageFaultsTest, EveryPageGoesFromErrorThroughEmptyAndLoadingToContent)
{
    const auto artist = std::make_shared<OnlineArtistItemInfo>();
    artist->setPersistentId(test::landmark::kProlificArtist);
    const auto node = std::make_shared<OnlineListItemInfo>();
    node->setPersistentId(test::landmark::kLargeCategory);
    SectionItemInfo zone;
    zone.moretype = "qz";
    zone.moreID = test::landmark::kSpecialZone;

    // These three are made here and must outlive the loop, since the table keeps only their
    // addresses.
    ZVArtistDetailViewController artistPage(artist);
    ZVMusicCollectionViewController collection(node);
    ZVMoreDataViewController more(zone);
    const QByteArray nothing = "TP=none";
    // The radio page reads JSON and the others a line of text, so each needs an empty reply in its
    // own format.
    const std::pair<ZVViewController*, QByteArray> pagesAndEmptyReplies[] = {
        {&ZVMusicListViewController::shareView(), nothing},
        {&ZVArtistListViewController::shareView(), nothing},
        {&ZVRadioViewController::shareView(), nothing},
        {&ZVAnchorViewController::shareView(), R"({"code":404})"},
        {&artistPage, nothing},
        {&collection, nothing},
        {&more, nothing},
    };
    for (const auto& [shown, emptyReply] : pagesAndEmptyReplies) {
        SCOPED_TRACE(shown->objectName().toStdString());
        // With no pattern and no number of times, the fault hits whatever the page asks for until
        // it is cleared.
        service.addFault({});
        show(*shown);
        ASSERT_TRUE(reaches(ViewState::NetworkError));

        service.clearFaults();
        service.addFault({.kind = Kind::Reply, .body = emptyReply});
        clickNoticeButton("NetworkView");
        ASSERT_TRUE(reaches(ViewState::Empty));

        service.clearFaults();
        clickNoticeButton("NoneView");
        // Checked straight after the click, since Loading may be over by the time a wait would
        // look.
        EXPECT_TRUE(test::shown("ProgressView"));
        ASSERT_TRUE(reaches(ViewState::Content));
        shown->hide();
    }
}

} // namespace
