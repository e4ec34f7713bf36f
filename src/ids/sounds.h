// Every sound file the game plays, named once: the effects by what they sound like, the voice
// lines by their file names, and the logo music. The pack generator writes files of these names.
#pragma once

// The effects.
constexpr const char* SOUND_GAS = "snd001.wav";        // a gas trap's hiss
constexpr const char* SOUND_EERIE = "snd002.wav";      // an eerie warble
constexpr const char* SOUND_EXPLOSION = "snd003.wav";  // an explosion
constexpr const char* SOUND_PIT_FALL = "snd004.wav";   // a fall into a pit
constexpr const char* SOUND_CONFIRM = "snd005.wav";    // the confirm blip of every menu and prompt
constexpr const char* SOUND_SWING = "snd006.wav";      // a blow's swing
constexpr const char* SOUND_STAIRS = "snd007.wav";     // the stairs down
constexpr const char* SOUND_PICKUP = "snd008.wav";     // picking something up
constexpr const char* SOUND_LID = "snd009.wav";        // a creaking lid
constexpr const char* SOUND_WHOOSH = "snd010.wav";     // a throw or a shot
constexpr const char* SOUND_POT_SHATTER = "snd011.wav";  // a pot breaking
constexpr const char* SOUND_SHIMMER = "snd012.wav";      // a magic shimmer
constexpr const char* SOUND_GULP = "snd013.wav";         // drinking, eating and reading
constexpr const char* SOUND_RAIN = "snd014.wav";         // a tinkling rain
constexpr const char* SOUND_LEVEL_UP = "22as057.wav";    // a level gained

// The voice lines.
constexpr const char* VOICE_LOGO = "logo.wav";
constexpr const char* VOICE_SUITA = "suita.wav";
constexpr const char* VOICE_GOHAN = "gohan.wav";
constexpr const char* VOICE_MESHI = "meshi.wav";
constexpr const char* VOICE_HUNYAA = "hunyaa.wav";
constexpr const char* VOICE_HUMYY = "humyy.wav";
constexpr const char* VOICE_TUFIRUO = "tufiruo.wav";
constexpr const char* VOICE_DOKO = "doko.wav";
constexpr const char* VOICE_ITAINAA = "itainaa.wav";
constexpr const char* VOICE_ITAIYOO = "itaiyoo.wav";
constexpr const char* VOICE_AKERUNE = "akerune.wav";
constexpr const char* VOICE_22MODAME = "22modame.wav";
constexpr const char* VOICE_IRASSHAI = "irasshai.wav";
constexpr const char* VOICE_ARIGATO = "arigato.wav";
constexpr const char* VOICE_DOREOKAU = "doreokau.wav";
constexpr const char* VOICE_DOREOURU = "doreouru.wav";
constexpr const char* VOICE_MAIDO = "maido.wav";
constexpr const char* VOICE_MISE1 = "mise1.wav";
constexpr const char* VOICE_MISE2 = "mise2.wav";
constexpr const char* VOICE_MISE3 = "mise3.wav";
constexpr const char* VOICE_PROLO1_1 = "prolo1-1.wav";
constexpr const char* VOICE_PROLO1_2 = "prolo1-2.wav";
constexpr const char* VOICE_PROLO1_3 = "prolo1-3.wav";
constexpr const char* VOICE_PROLO1_4 = "prolo1-4.wav";
constexpr const char* VOICE_PROLO2_1 = "prolo2-1.wav";
constexpr const char* VOICE_PROLO2_2 = "prolo2-2.wav";
constexpr const char* VOICE_PROLO2_3 = "prolo2-3.wav";
constexpr const char* VOICE_HINA_ED1 = "hina_ed1.wav";
constexpr const char* VOICE_HINA_ED2 = "hina_ed2.wav";
constexpr const char* VOICE_HINA_ED4 = "hina_ed4.wav";
constexpr const char* VOICE_HINA_ED5 = "hina_ed5.wav";
constexpr const char* VOICE_HINA_ED6 = "hina_ed6.wav";
constexpr const char* VOICE_TTM_ED1 = "ttm_ed1.wav";
constexpr const char* VOICE_TTM_ED2 = "ttm_ed2.wav";
constexpr const char* VOICE_TTM_ED3 = "ttm_ed3.wav";
constexpr const char* VOICE_TTM_ED4 = "ttm_ed4.wav";
constexpr const char* VOICE_ED1 = "ed1.wav";
constexpr const char* VOICE_ED2 = "ed2.wav";
constexpr const char* VOICE_ED3 = "ed3.wav";
constexpr const char* VOICE_ED4 = "ed4.wav";
constexpr const char* VOICE_ED5 = "ed5.wav";

// The music of the logo sequence.
constexpr const char* MUSIC_LOGO = "kd_logo.mid";

// Every wave above, for the pack tests that check each one.
inline constexpr const char* kWaveFiles[] = {
    SOUND_GAS,
    SOUND_EERIE,
    SOUND_EXPLOSION,
    SOUND_PIT_FALL,
    SOUND_CONFIRM,
    SOUND_SWING,
    SOUND_STAIRS,
    SOUND_PICKUP,
    SOUND_LID,
    SOUND_WHOOSH,
    SOUND_POT_SHATTER,
    SOUND_SHIMMER,
    SOUND_GULP,
    SOUND_RAIN,
    SOUND_LEVEL_UP,
    VOICE_LOGO,
    VOICE_SUITA,
    VOICE_GOHAN,
    VOICE_MESHI,
    VOICE_HUNYAA,
    VOICE_HUMYY,
    VOICE_TUFIRUO,
    VOICE_DOKO,
    VOICE_ITAINAA,
    VOICE_ITAIYOO,
    VOICE_AKERUNE,
    VOICE_22MODAME,
    VOICE_IRASSHAI,
    VOICE_ARIGATO,
    VOICE_DOREOKAU,
    VOICE_DOREOURU,
    VOICE_MAIDO,
    VOICE_MISE1,
    VOICE_MISE2,
    VOICE_MISE3,
    VOICE_PROLO1_1,
    VOICE_PROLO1_2,
    VOICE_PROLO1_3,
    VOICE_PROLO1_4,
    VOICE_PROLO2_1,
    VOICE_PROLO2_2,
    VOICE_PROLO2_3,
    VOICE_HINA_ED1,
    VOICE_HINA_ED2,
    VOICE_HINA_ED4,
    VOICE_HINA_ED5,
    VOICE_HINA_ED6,
    VOICE_TTM_ED1,
    VOICE_TTM_ED2,
    VOICE_TTM_ED3,
    VOICE_TTM_ED4,
    VOICE_ED1,
    VOICE_ED2,
    VOICE_ED3,
    VOICE_ED4,
    VOICE_ED5,
};
