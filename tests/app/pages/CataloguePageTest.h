#pragma once

#include "app/kit/Theme.h"
#include "app/kit/navigation/ZVPageFlipView.h"
#include "app/kit/overlays/Notice.h"
#include "app/pages/base/ZVViewController.h"
#include "app/pages/tiles/TileGrid.h"
#include "comm/cache/CacheFile.h"
#include "comm/cache/ZVCache.h"
#include "tests/support/DevService.h"
#include "tests/support/Interface.h"

#include <QFile>
#include <QPushButton>

#include <gmock/gmock.h>

/// One catalogue page in a window of its own, before the real service.
class CataloguePageTest : public testing::Test {
protected:
    using Kind = test::Fault::Kind;

    void show(ZVViewController& shown)
    {
        page = &shown;
        page->resize(zv::theme::kContentWidth, 560);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    }

    [[nodiscard]] bool reaches(ViewState state) const
    {
        return test::waitUntil([&] { return page->viewState() == state; });
    }

    [[nodiscard]] bool asks(const QString& match, int times = 1) const
    {
        return test::waitUntil([&] { return service.requests(match).size() == times; });
    }

    [[nodiscard]] QMap<QString, QString> lastQuery(const QString& match) const
    {
        return service.requests(match).value(service.requests(match).size() - 1).params;
    }

    /// Lets the held requests go on, and waits until the client has the reply, which it then caches under the key.
    void release(const ZVCache::Key& key)
    {
        service.clearFaults();
        ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(ZVCache::cacheFileWithType(key)); }));
        test::settle();
    }

    /// Makes these sections the cached reply, and gives its file.
    static QString cacheSections(const ZVCache::Key& key, const QByteArray& sections)
    {
        const QString path = ZVCache::cacheFileWithType(key);
        EXPECT_TRUE(zv::writeCacheFile(path, "<root>" + sections + "</root>"));
        return path;
    }

    /// A section of items whose ids count up from `firstId`.
    static QByteArray section(const char* element, int count, int firstId = 1, const char* type = "square")
    {
        QString xml = QString(R"(<section type="%1" label="%2">)").arg(type).arg(count);
        for (int id = firstId; id < firstId + count; ++id)
            xml += QString(R"(<%1 id="%2" name="n%2" digest="5" img="x"/>)").arg(element).arg(id);
        return xml.toUtf8() + "</section>";
    }

    static zv::TileGrid& grid() { return test::control<zv::TileGrid>("collectionView"); }
    static const OnlineItemList& tiles() { return grid().sections().back().items; }
    static ZVPageFlipView& pager() { return test::control<ZVPageFlipView>("pager"); }

    /// Wherever it has scrolled to.
    static void turnTo(int number) { test::control<QAbstractButton>("page:" + QString::number(number)).click(); }
    static void clickNoticeButton(const QString& notice)
    {
        test::pointer::click(*test::control<zv::Notice>(notice).actionButton());
    }

    test::DevService service;
    ZVViewController* page = nullptr;
};
