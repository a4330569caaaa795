// The dialog of Действия → "Ширина карты...": the width inferred from the tile numbers, the one the
// tiles' pictures suggest (worked out in the background while the dialog is open), and a spin box
// for the width the map is to have.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "catalogue/numbered_tiles.h"

class QLabel;
class QShowEvent;
class QPushButton;
class QSpinBox;
class WidthSuggester;

class WidthDialog : public QDialog {
    Q_OBJECT

  public:
    // For the map of tiles, inferred colCount wide (0 where the numbers give no width) and now
    // shown current wide. A suggestion already worked out for this map is shown at once; without
    // one the dialog starts working it out, and cancels that when it closes.
    WidthDialog(const tv::NumberedTiles& tiles, int32_t inferred, int32_t current,
                std::optional<int32_t> suggested, QWidget* parent = nullptr);

    // The width chosen, from 1 to the count of entries.
    int32_t ColCount() const;
    // The pictures' width, once it has arrived.
    std::optional<int32_t> Suggestion() const { return suggested_; }

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ShowSuggestion(int colCount);
    void ShowNoSuggestion();
    // The suggestion's button: takes its width and closes the dialog.
    void TakeSuggestion();

    QLabel* inferredLabel_;
    QLabel* suggestedLabel_;
    QPushButton* takeButton_;
    QSpinBox* widthBox_;
    WidthSuggester* suggester_;
    std::optional<int32_t> suggested_;
};
