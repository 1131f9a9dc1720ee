#pragma once
// The suitcase game of sheet 7, shared by its three screens: the child picks an example suitcase
// at the top, which names the letter (or digit) to look for, then clicks the four field suitcases
// with that mark; each one found is coloured in, carried into the hut and its mark turns red.
// The screens differ only in the record below; the engine runs their handlers on their controls.

#include <array>
#include <string>

namespace kk {

class Form;

struct SuitcaseScreen {
    // What the target label shows per example index; the digit screen has no target label.
    std::array<const char*, 4> targetMarks;
    bool hasTargetLabel;
    bool hasLetterTags;
    // Spoken when a group is chosen and replayed while it is searched.
    const char* searchingInstruction;
    // Sound flags of the choosing instruction after a group is complete, per group.
    std::array<int, 4> choosingAgainFlags;
};

class SuitcaseGame {
  public:
    SuitcaseGame(Form& screen, const SuitcaseScreen& record);

    void Form_Load();
    void picOEFNR_Click();
    void lblSELECT_Click(int index);
    // The group handlers lblB_Click .. lblQ_Click: group 1 to 4, field index 1 to 4.
    void findSuitcase(int group, int index);

    // Form-level state, kept over unloads (the set-up assigns all of it).
    std::array<std::string, 5> mFound;
    std::string mChosen;

  private:
    void showDots(int count);

    Form& screen_;
    const SuitcaseScreen& record_;
};

} // namespace kk
