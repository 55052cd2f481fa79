#pragma once

#include <QString>

#include <functional>
#include <map>
#include <mutex>

/// Who is asking. The user and the recommendation id are kept in rooms above this one, so start-up connects a source
/// for each. Readable from any thread, and the sources must be too.
class RequestIdentity {
public:
    enum class Field { UserId, SessionId, RecommendId };

    static RequestIdentity& shared();

    void setSource(Field field, std::function<QString()> source);

    /// Each is "0" when there is none.
    QString userId() const { return value(Field::UserId); }
    QString sessionId() const { return value(Field::SessionId); }
    QString recommendId() const { return value(Field::RecommendId); }

private:
    QString value(Field field) const;

    mutable std::mutex mutex_;
    std::map<Field, std::function<QString()>> sources_;
};
