// Binds a signal to a handler so that an error the handler throws is shown in the standard error
// box instead of unwinding through Qt's event dispatch.
#pragma once

#include <QObject>
#include <utility>

#include "platform/widgets/application.h"

namespace tv {

template <typename Sender, typename Signal, typename Receiver, typename... Args>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)(Args...)) {
    return QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
        Application::Guard([&] { (receiver->*handler)(std::forward<Args>(args)...); });
    });
}

}  // namespace tv
