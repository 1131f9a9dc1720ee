#include "app/frmOPSTART.h"

#include "app/SharedState.h"
#include "app/frmEINDE.h"
#include "app/frmPICTO.h"
#include "app/frmSTART0001.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/ScreenRegistry.h"
#include "platform/Sound.h"
#include "platform/SoundSystem.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"

#include <array>
#include <cstdint>

namespace kk {

namespace {

// What a sheet button puts on the chooser: its sheet picture and which of the variant buttons
// "Een beetje anders" and "Extra spelletje" the sheet has. Button k stands for gSheet k + 1.
struct SheetButton {
    const char* picture;
    bool variant1;
    bool variant2;
};
constexpr std::array<SheetButton, 10> kSheetButtons = {{
    {"figuren\\02R.gif", true, false},  // sheet 2
    {"figuren\\04R.gif", true, true},   // sheet 4
    {"figuren\\07R.gif", true, true},   // sheet 7
    {"figuren\\11R.gif", true, true},   // sheet 11
    {"figuren\\14R1.gif", true, false}, // sheet 14
    {"figuren\\17R.gif", true, false},  // sheet 17
    {"figuren\\20R.gif", true, true},   // sheet 20
    {"figuren\\24R.gif", true, true},   // sheet 24
    {"figuren\\26R.gif", false, false}, // sheet 26
    {"figuren\\29R.gif", true, true},   // sheet 29
}};
constexpr int kStopButton = 10;

// Removes leading and trailing blanks (only blanks: other characters the child typed stay).
std::string trimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

const ScreenRegistration kScreen{"frmOPSTART", 0, {}, makeForm<FrmOPSTART>};

constexpr const char* kTune = "geluiden\\tune2.wav";

} // namespace

void prepareOPSTART() {
    decodeSoundAhead(kTune);
}

FrmOPSTART& frmOPSTART() {
    return Forms::instance().get<FrmOPSTART>(kScreen.name());
}

FrmOPSTART::FrmOPSTART() : Form("frmOPSTART") {
    onKeyPress("txtNAAM", [this](int, int& keyAscii) { txtNAAM_KeyPress(keyAscii); });
    onClick("cmdSTART", [this](int index) { cmdSTART_Click(index); });
    onClick("Command1", [this](int) { Command1_Click(); });
}

void FrmOPSTART::Form_Load() {
    frame("fraSPELERS").setVisible(true);
    label("lblUITLEG").setVisible(false);
    frame("fraOEFENINGEN").setVisible(false);
    refresh();
    playSound(kTune, SND_ASYNC | SND_NODEFAULT);
}

void FrmOPSTART::txtNAAM_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return; // every other key is typed into the box as usual
    label("lblNAAM").setVisible(false);
    textBox("txtNAAM").setVisible(false);
    frame("fraSPELERS").setVisible(false);
    frame("fraOEFENINGEN").setVisible(true);
    label("lblUITLEG").setVisible(true);
    // Whatever was typed or pasted is taken as it is; the label shows what fits and cuts the rest.
    gPlayerName = trimBlanks(textBox("txtNAAM").text());
    label("lblSPELER").setCaption(gPlayerName + " speelt.");
}

void FrmOPSTART::cmdSTART_Click(int index) {
    if (index == kStopButton) {
        frmEINDE().show();
        return;
    }
    const SheetButton& sheet = kSheetButtons.at(static_cast<std::size_t>(index));

    // The first access loads the chooser if needed, and its set-up arms the tune.
    FrmSTART0001& chooser = frmSTART0001();
    chooser.setCaption("Kriebelklas...");
    // A sheet picture that cannot be read leaves Image1 empty (the message names the file): the
    // chooser still opens and the child can play.
    const auto showPicture = [&] {
        chooser.image("Image1").setPicture(loadPictureFile(sheet.picture).image);
    };
    const auto showButtons = [&] {
        chooser.button("cmdSOORT", 1).setVisible(sheet.variant1);
        chooser.button("cmdSOORT", 2).setVisible(sheet.variant2);
    };
    if (index == 3 || index == 4) { // sheets 11 and 14 set the buttons first
        showButtons();
        showPicture();
    } else {
        showPicture();
        showButtons();
    }
    chooser.show();
    gSheet = static_cast<std::int16_t>(index + 1);
}

void FrmOPSTART::Command1_Click() {
    frmPICTO().show();
}

} // namespace kk
