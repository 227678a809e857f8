#pragma once
// The cells a Qimen chart is drawn into: nine palace cells (palace 1..9, laid
// out by the window as the Luoshu square) and one title cell under them.

#include <array>
#include <string>
#include <utility>

namespace lumeo {

class QimenCells {
  public:
    virtual ~QimenCells() = default;

    // palace is 1..9.
    virtual std::string PalaceText(int palace) const = 0;
    virtual void SetPalaceText(int palace, std::string text) = 0;
    virtual std::string TitleText() const = 0;
    virtual void SetTitleText(std::string text) = 0;
};

// Cells held as plain texts, starting as the almanac window builds them:
// palace k holds the digit k and the title cell is empty.
class QimenTextCells final : public QimenCells {
  public:
    QimenTextCells() {
        for (int palace = 1; palace <= 9; ++palace) palaces_[palace - 1] = std::to_string(palace);
    }

    std::string PalaceText(int palace) const override { return palaces_[palace - 1]; }
    void SetPalaceText(int palace, std::string text) override { palaces_[palace - 1] = std::move(text); }
    std::string TitleText() const override { return title_; }
    void SetTitleText(std::string text) override { title_ = std::move(text); }

  private:
    std::array<std::string, 9> palaces_;
    std::string title_;
};

}  // namespace lumeo
