#pragma once

#include "catalogue/source/LoadParameters.h"
#include "comm/request/ReplyLimits.h"
#include "comm/request/ZVRequest.h"

/// One page of search results of one kind.
class SearchRequestClient : public ZVRequest {
public:
    SearchRequestClient(Completion completion, SearchReqPara param, std::optional<ZVCache> cache = std::nullopt)
        : ZVRequest(std::move(completion), std::move(cache)), param_(std::move(param))
    {}

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kSearchPage; }

    int countPerPage = 0; ///< 0 stands for the service's usual page

private:
    SearchReqPara param_;
};

/// The suggestions for a keyword.
class ZVSearchTipsRequestClient : public ZVRequest {
public:
    ZVSearchTipsRequestClient(Completion completion, SearchTipsReqPara param)
        : ZVRequest(std::move(completion)), param_(std::move(param))
    {}

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kSearchPage; }

private:
    SearchTipsReqPara param_;
};

/// The next songs of a radio station.
class ZVRadioRequest : public ZVRequest {
public:
    ZVRadioRequest(Completion completion, RadioRequestParameter param)
        : ZVRequest(std::move(completion)), param_(std::move(param))
    {}

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kSearchPage; }

private:
    RadioRequestParameter param_;
};

/// The details of an album, an artist or a song list.
class ZVDetailedInfoRequest : public ZVRequest {
public:
    ZVDetailedInfoRequest(Completion completion, DetailedInfoReq param, std::optional<ZVCache> cache = std::nullopt)
        : ZVRequest(std::move(completion), std::move(cache)), param_(param)
    {}

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kCataloguePage; }

private:
    DetailedInfoReq param_;
};

/// Asks the service to confirm this installation's recommendation id, or to hand one out when `id` is empty.
class ZVRecommendRequest : public ZVRequest {
public:
    ZVRecommendRequest(Completion completion, QString id) : ZVRequest(std::move(completion)), id_(std::move(id)) {}

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kSongDetails; }

private:
    QString id_;
};
