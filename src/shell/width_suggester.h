// The width a map's pictures suggest, worked out on a thread of its own so that the window keeps
// answering: each tile read once by the worker's own reader, the result handed back to the
// window's thread as a queued signal.
#pragma once

#include <QObject>
#include <cstdint>
#include <thread>

#include "catalogue/numbered_tiles.h"

class WidthSuggester : public QObject {
    Q_OBJECT

  public:
    explicit WidthSuggester(QObject* parent = nullptr);
    // Cancels the work and waits for the worker, which stops at its next tile or step.
    ~WidthSuggester() override;

    // Starts on tiles (a copy of the map's list), cancelling any work under way; preferred is
    // the inferred width, taken where the pictures do as well with it.
    void Start(tv::NumberedTiles tiles, int32_t preferred);
    // Stops the work under way; no signal comes from it any more.
    void Cancel();

  signals:
    void Suggested(int colCount);
    // The work ended in an error of its own (memory ran out): there is no suggestion.
    void Failed();

  private:
    // Runs on the window's thread: passes a result on unless its work has been cancelled since.
    void Deliver(unsigned work, int colCount);

    unsigned work_ = 0;  // counts the works started, so that a late result of a cancelled one
                         // is recognised
    std::jthread worker_;
};
