// Which of the game's screens is showing, as far as the help overlay's key list needs to know.
// The game tells it through GameHooks::help_screen; the overlay knows nothing else of the game.
#pragma once

enum class HelpScreen { Title, Story, Walk, Bag, Prompt, Shop };
