#pragma once
// Hands the events of one widget to a function: key and click handlers of
// controls whose classes the window does not derive.

#include <functional>

#include <QEvent>
#include <QObject>

namespace zorvan {

class TEreignisFilter : public QObject {
  public:
    // `behandeln` returns true when the event is swallowed.
    TEreignisFilter(QObject* ziel, std::function<bool(QEvent*)> behandeln)
        : QObject(ziel), behandeln_(std::move(behandeln)) {
        ziel->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        return behandeln_(ereignis) || QObject::eventFilter(objekt, ereignis);
    }

  private:
    std::function<bool(QEvent*)> behandeln_;
};

}  // namespace zorvan
