#include "platform/http/Message.h"
#include "tests/robustness/Parsers.h"
#include "tests/support/Home.h"
#include "tests/support/LocalServer.h"

#include <QFile>
#include <gtest/gtest.h>

#include <atomic>

namespace {

constexpr int kCrowd = 100'000;
/// The whole program stays under 300 MB; no one reader may take that much.
constexpr qint64 kMostGrowth = qint64(300) << 20;

#if defined(__SANITIZE_ADDRESS__) // GCC's sign; Clang's is the feature below
#define ZEVA_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEVA_ADDRESS_SANITIZER
#endif
#endif

#ifdef ZEVA_ADDRESS_SANITIZER
// AddressSanitizer pads every block and keeps freed ones for a while to catch late uses, so there the resident size
// tells more of the sanitizer than of the reader: what the heap itself holds is counted instead.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t), void (*)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void*);
}

std::atomic<qint64> heapHeld;
std::atomic<qint64> heapPeak;

void onAllocated(const volatile void*, size_t size)
{
    const qint64 held = heapHeld += static_cast<qint64>(size);
    for (qint64 peak = heapPeak; held > peak && !heapPeak.compare_exchange_weak(peak, held);) {
    }
}

void onFreed(const volatile void* block)
{
    heapHeld -= static_cast<qint64>(__sanitizer_get_allocated_size(block));
}

const bool counting = __sanitizer_install_malloc_and_free_hooks(onAllocated, onFreed) != 0;

/// The most that the heap has held since the last reset, in bytes.
qint64 peakResident()
{
    EXPECT_TRUE(counting);
    return heapPeak;
}

qint64 resetPeak()
{
    heapPeak = heapHeld.load();
    return heapPeak;
}
#else
/// The most that the process has held since the last reset, in bytes.
qint64 peakResident()
{
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

qint64 resetPeak()
{
    QFile clear("/proc/self/clear_refs");
    EXPECT_TRUE(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1);
    clear.close();
    return peakResident();
}
#endif

class SizeTest : public testing::TestWithParam<test::Parser> {};

TEST_P(SizeTest, ARequestLetsInAReplyAsLongAsItsReaderTakesAndRefusesALongerOneAsItArrives)
{
    const test::Parser& parser = GetParam();
    if (parser.refusedAsTooLong.empty())
        GTEST_SKIP() << parser.unrequested;
    ASSERT_GT(parser.largest, 0);
    // A request that lost its own limit would be held to the default instead, so one equal to it could be lost unseen.
    ASSERT_NE(parser.largest, zv::http::kLargestBodyByDefault);

    // The program's own request, on its own way to the transport, so that a limit lost on that way shows: the
    // transport's own limit would refuse the reply that fits, and none would let in the longer one.
    for (const qint64 length : {parser.largest, parser.largest + 1}) {
        SCOPED_TRACE(length);
        const test::LocalServer server(QByteArray(length, 'x'));
        test::useService(server.url());
        for (size_t request = 0; request < parser.refusedAsTooLong.size(); ++request) {
            EXPECT_EQ(parser.refusedAsTooLong[request](), length > parser.largest)
                << "whether a reply of " << length << " bytes to request " << request << " was refused as too long";
        }
    }
}

TEST_P(SizeTest, ACrowdedReplyIsReadInBoundedMemory)
{
    const test::Parser& parser = GetParam();
    ASSERT_TRUE(parser.crowd);

    // As many items as the limit lets through, up to the crowd.
    const qint64 itemSize = std::max<qint64>(1, parser.crowd(2).size() - parser.crowd(1).size());
    const int items =
        parser.largest == 0 ? kCrowd : static_cast<int>(std::min<qint64>(kCrowd, parser.largest / itemSize - 1));
    const QByteArray body = parser.crowd(items);
    if (parser.largest > 0) {
        ASSERT_LE(body.size(), parser.largest) << items << " items";
    }

    const qint64 before = resetPeak();
    std::ignore = parser.read(body);
    EXPECT_LT(peakResident() - before, kMostGrowth) << items << " items in " << body.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(, SizeTest, testing::ValuesIn(test::parsers()),
                         [](const auto& run) { return run.param.name; });

} // namespace
