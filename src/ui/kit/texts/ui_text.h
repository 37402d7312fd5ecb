// `UiText`, the catalogue of the texts that pages share. Fixed texts are constants; composed ones are functions.
#pragma once

#include "ui/kit/texts/ability_texts.h"
#include "ui/kit/texts/account_texts.h"
#include "ui/kit/texts/battle_texts.h"
#include "ui/kit/texts/campaign_texts.h"
#include "ui/kit/texts/error_texts.h"
#include "ui/kit/texts/event_texts.h"
#include "ui/kit/texts/fighter_texts.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/hub_texts.h"
#include "ui/kit/texts/material_texts.h"
#include "ui/kit/texts/mode_texts.h"
#include "ui/kit/texts/release_notes.h"
#include "ui/kit/texts/shop_texts.h"
#include "ui/kit/texts/team_texts.h"
#include "ui/kit/texts/tutorial_texts.h"
#include "ui/kit/texts/wallet_texts.h"
