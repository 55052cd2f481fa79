#pragma once

#include <QJsonArray>
#include <QJsonObject>

/// The service's finding about one text.
struct ZVVerifyInfoModel {
    QString content;
    bool issensitive = false;
    QJsonArray keywordlist; ///< the sensitive words found
    QString type;
};

/// The reply to the sensitive-word check.
struct ZVVerifyMusicListModel {
    QString result;
    QString msg;
    qint64 playlistid = 0;
    QList<ZVVerifyInfoModel> list = {};

    [[nodiscard]] static ZVVerifyMusicListModel fromDictionary(const QJsonObject& reply);
};
