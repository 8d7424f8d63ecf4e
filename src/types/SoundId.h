#pragma once
// The one-shot sounds of the table. The value is the sound's place in the pool and its file is
// "sounds/{value + 1}.wav", so the numbers are fixed by the packaged files.
namespace klondike {

enum class SoundId {
    Click = 0,       // a control of the screens
    ClickLow = 1,    // packaged, played by nothing today
    Recycle = 2,     // the waste goes back onto the stock
    TurnCard = 3,    // a card turned from the stock onto the waste
    PickUp = 4,      // a card or run lifted
    Drop = 5,        // cards set down, moved by a tap or put back
    FlipUp = 6,      // a column's new head turned face up
    Shake = 7,       // a tap on a card that fits nowhere
    SongNote = 8,    // the note of the foundation melody, at the melody's rate
    Win = 9,         // the finish window after a win
    Loss = 10,       // the finish window after a loss
    Shuffle = 11,    // a new deal
    BubblePop = 12,  // a bubble of the bubbles celebration bursts
    Explosion = 13,  // a firework of the salute celebration
};

}  // namespace klondike
