#pragma once

#include "devservice/demo/Records.h"
#include "devservice/frame/Query.h"

namespace devservice {

/// The stretch of a long list that a request asks for. A count of 0 means all that follow.
struct Paging {
    qint64 start = 0;
    qint64 count = 0;

    [[nodiscard]] static Paging byRow(const Query& query, const char* startKey = "start",
                                      const char* countKey = "count")
    {
        return {bounded(query.number(startKey)), bounded(query.number(countKey))};
    }

    /// "pn" pages of "rn" rows. The search counts its pages from 0 and the anchor radio from 1.
    [[nodiscard]] static Paging byPage(const Query& query, qint64 firstPage)
    {
        const qint64 rows = bounded(query.number("rn"));
        return {qMax(0, bounded(query.number("pn")) - firstPage) * rows, rows};
    }

    [[nodiscard]] Ids of(const Ids& ids) const { return ids.mid(start, count > 0 ? count : -1); }

private:
    static qint64 bounded(qint64 number) { return std::clamp<qint64>(number, 0, std::numeric_limits<int>::max()); }
};

} // namespace devservice
