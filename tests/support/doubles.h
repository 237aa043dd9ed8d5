// What a test hands down in place of the desktop and the calendar.
#pragma once

#include "platform/clock.h"
#include "platform/messages.h"

#include <utility>

namespace fichero {

class RecordedMessages : public Messages {
public:
    void show(const Message& message) override { shown.push_back(message); }

    bool ask(const QString& title, const QString& question) override {
        inform(title, question);
        return answer;
    }

    // What was shown since the last call, each as "title: text", or as its text alone when it has no title.
    QStringList take() {
        QStringList lines;
        for (const Message& message : std::exchange(shown, {}))
            lines << (message.title.isEmpty() ? message.text : message.title + ": " + message.text);
        return lines;
    }

    std::vector<Message> shown;
    bool answer = true;
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return time; }

    QDateTime time{QDate(2024, 3, 15), QTime(10, 30)};
};

} // namespace fichero
