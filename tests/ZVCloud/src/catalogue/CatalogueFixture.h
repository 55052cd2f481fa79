#pragma once

#include "catalogue/source/OnlineDataSource.h"
#include "comm/appinfo/CAppInfo.h"
#include "tests/support/DevService.h"
#include "tests/support/Wait.h"

namespace test {

/// A started client before the development service.
class CatalogueFixture : public testing::Test {
protected:
    CatalogueFixture() { CAppInfo::GetInstance(); }

    /// Starts a load with a completion and waits for its one answer, which must come later and on the main thread.
    template <class Answer = OnCompleteParam, class Load>
    Answer await(Load load)
    {
        QObject owner;
        QList<Answer> answers;
        load(zv::Callback<Answer>(&owner, [&](Answer answer) {
            EXPECT_TRUE(zv::isMainThread());
            answers.append(std::move(answer));
        }));
        EXPECT_TRUE(answers.isEmpty());
        EXPECT_TRUE(waitUntil([&] { return !answers.isEmpty(); }));
        settle();
        EXPECT_EQ(answers.size(), 1);
        return answers.value(0);
    }

    /// The answer to one of the data source's loads.
    template <class Para>
    OnCompleteParam load(void (OnlineDataSource::*operation)(const Para&, OnlineDataSource::Completion),
                         const std::type_identity_t<Para>& para)
    {
        return await([&](auto done) { (OnlineDataSource::instance().*operation)(para, done); });
    }

    /// Makes the service answer every matching request with this body.
    void answerWith(const QString& match, const QByteArray& body)
    {
        service.clearFaults();
        service.addFault({.match = match, .kind = Fault::Kind::Reply, .body = body});
    }

    DevService service;
};

} // namespace test
