#pragma once
// What the variant chooser needs of the screens it opens over itself (every exercise screen), so
// that it knows none of them.

namespace kk {

class OpenedFromChooser {
  public:
    // Unloads the screen without its return to the chooser: another screen is being opened over
    // the chooser, which must stay where it is.
    virtual void unloadWithoutReturn() = 0;

  protected:
    OpenedFromChooser() = default;
    OpenedFromChooser(const OpenedFromChooser&) = default;
    OpenedFromChooser& operator=(const OpenedFromChooser&) = default;
    ~OpenedFromChooser() = default;
};

} // namespace kk
