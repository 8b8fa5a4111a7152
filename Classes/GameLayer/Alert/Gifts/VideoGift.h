/// What a watched video earns: one or two lives, or a handful of coins.
#pragma once

struct VideoGift {
    /// Draws the gift, pays it, reports it and saves. The first gift of all is always coins.
    static VideoGift give();

    bool isLives = false;
    int amount = 0;
};

/// How long the player still waits for the next video gift; 0 or less once it may be watched for.
double secondsToNextVideoGift();

/// The analytics event of the video gift.
void reportFreeGift(const char* what);
