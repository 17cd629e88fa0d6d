#!/usr/bin/env python3
"""Writes the authored content of nanolink (assets/content/*.json).

The bots, the campaign, the event levels, the organ looks, the achievements, the sprite registry's lists,
the sound clips and the effect templates are generated here from a few tables, so that the many colour
variants and the 105 levels stay consistent. The JSON files are committed; run this script again after
changing a table:

    scripts/make_content.py            # writes assets/content/
    scripts/make_content.py OUT_DIR    # writes elsewhere
"""

import json
import os
import sys

COLORS = ["Ltblue", "Green", "Dkblue", "Red", "Purple"]
COLOR_KEY = {"Ltblue": "ltblue", "Green": "green", "Dkblue": "dkblue", "Red": "red", "Purple": "purple"}
# A small per-colour flavour on the stat factors.
COLOR_BONUS = {
    "Ltblue": {"healthFactorBonus": 0.05},
    "Green": {"recoveryFactorBonus": 0.1},
    "Dkblue": {"healthFactorBonus": 0.1},
    "Red": {"damageFactorBonus": 0.05},
    "Purple": {"damageFactorBonus": 0.03, "recoveryFactorBonus": 0.03},
}

HERO_TEMPLATES = {
    "hero_tank": (1.4, 0.8, 0.8),
    "hero_striker": (0.8, 1.4, 0.8),
    "hero_medic": (0.9, 0.8, 1.3),
    "hero_balanced": (1.0, 1.0, 1.0),
}
# health, damage, cooldown
ENEMY_TEMPLATES = {
    "enemy_brute": (1.2, 0.8, 3),
    "enemy_fast": (0.8, 0.6, 2),
    "enemy_heavy": (1.4, 1.4, 4),
    "enemy_boss": (2.5, 1.2, 3),
}

# species: hero template, enemy template, names (common, uncommon, rare, epic, boss), epic colour, boss colour
SPECIES = {
    "SENTINEL": ("hero_tank", "enemy_brute",
                 ["Guardlet", "Bulwark", "Aegis Prime", "Citadel", "Overseer"], "Dkblue", "Ltblue"),
    "RETROBOT": ("hero_balanced", "enemy_fast",
                 ["Retro", "Retrotron", "Chronobot", "Paradox", "Timewarden"], "Purple", "Green"),
    "WINGSPANNER": ("hero_striker", "enemy_fast",
                    ["Flitter", "Skyspanner", "Stormwing", "Tempest", "Sky Tyrant"], "Ltblue", "Dkblue"),
    "DECIMATOR": ("hero_striker", "enemy_heavy",
                  ["Chomper", "Shredder", "Ravager", "Annihilator", "Decimator Rex"], "Green", "Purple"),
    "GREMILLION": ("hero_medic", "enemy_brute",
                   ["Gremlet", "Gremlock", "Gremlord", "Gremillion King", "Grand Gremlin"], "Red", "Red"),
    "BLOODNAUGHT": ("hero_tank", "enemy_heavy",
                    ["Clotter", "Platelet", "Hemoguard", "Bloodtitan", "Crimson Colossus"], "Red", "Dkblue"),
    "PLASMODO": ("hero_striker", "enemy_fast",
                 ["Blip", "Plasmite", "Plasmaster", "Nova", "Plasma Core"], "Purple", "Ltblue"),
    "VERDANT": ("hero_medic", "enemy_brute",
                ["Sprout", "Mossbot", "Thornweaver", "Grovekeeper", "Overgrowth"], "Green", "Green"),
}
SPECIES_NAME = {s: s.capitalize() for s in SPECIES}

# tier: id prefix, rarity, cost, minPower, maxPower, ePower, strength index for ability values
TIERS = [
    ("1_CC_", "COMMON", 5, 10, 59, 5, 0),
    ("3_UC1_", "UNCOMMON", 8, 13, 75, 7, 1),
    ("6_EC_", "RARE", 11, 17, 95, 10, 2),
    ("7_EL_", "EPIC", 15, 22, 120, 14, 3),
    ("8_EB_", "EPIC", 18, 24, 130, 18, 3),
]


def field(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def active_ability(species, strength, color):
    s = strength
    table = {
        "SENTINEL": ("HeroShieldAbility", "C_10", [field("blockPercent", "float", [0.3, 0.4, 0.5, 0.6][s]),
                                                   field("turns", "int", 2), field("color", "color", "None"),
                                                   field("wallThreshold", "float", 0)]),
        "RETROBOT": ("ExtraTimeAbility", "C_8", [field("seconds", "int", [3, 4, 5, 6][s]),
                                                 field("turns", "int", [1, 1, 2, 2][s])]),
        "WINGSPANNER": ("NextAttackAOEAbility", "C_12", [field("turns", "int", 1),
                                                         field("count", "int", [1, 2, 0, 0][s])]),
        "DECIMATOR": ("AttackAbility", "C_10", [field("multiplier", "float", [2.0, 2.5, 3.0, 4.0][s]),
                                                field("color", "color", "None"), field("count", "int", 1)]),
        "GREMILLION": ("HealAbility", "C_10", [field("multiplier", "float", [2.0, 2.5, 3.0, 4.0][s]),
                                               field("type", "string", "")]),
        "BLOODNAUGHT": ("AddBonusHealthAbility", "C_12", [field("percent", "float", [0.1, 0.15, 0.2, 0.3][s])]),
        "PLASMODO": ("ChangeColorsAbility", "C_8", [field("count", "int", [3, 4, 5, 6][s]),
                                                    field("new1", "color", color)]),
        "VERDANT": ("FreezeEnemyAbility", "C_12", [field("targets", "int", [1, 1, 2, 3][s])]),
    }
    name, charge, fields = table[species]
    return {"className": name, "charge": charge, "fields": fields}


def passive_ability(species, strength):
    if strength == 0:
        return None
    s = strength - 1
    table = {
        "SENTINEL": ("BonusHealthAbility", "NONE", [field("bonus", "float", [0.1, 0.15, 0.25][s])]),
        "RETROBOT": ("ExtraTimeAbility", "BEFORE_TURN", [field("seconds", "int", [1, 2, 3][s])]),
        "WINGSPANNER": ("EasierAOEAbility", "NONE", [field("requirement", "int", [4, 4, 3][s])]),
        "DECIMATOR": ("BonusAttackAbility", "BEFORE_ATTACK", [field("bonus", "float", [0.1, 0.15, 0.25][s])]),
        "GREMILLION": ("BonusHealAbility", "BEFORE_BONUS", [field("bonus", "float", [0.2, 0.3, 0.5][s])]),
        "BLOODNAUGHT": ("SurviveAbility", "NONE", [field("threshold", "float", [0.5, 0.4, 0.3][s])]),
        "PLASMODO": ("LinkBasedBonusAbility", "BEFORE_BONUS",
                     [field("bonus", "float", [0.1, 0.15, 0.2][s]), field("count", "int", 1),
                      field("linkType", "string", "square"), field("forEach", "int", 1)]),
        "VERDANT": ("AutoHealAbility", "BEFORE_TURN", [field("multiplier", "float", [0.5, 0.75, 1.0][s])]),
    }
    name, trigger, fields = table[species]
    return {"className": name, "trigger": trigger, "charge": "C_10", "fields": fields}


def enemy_abilities(species, strength, color, boss):
    """Common bots fight plainly; from uncommon on some species bring their own tricks."""
    table = {
        "SENTINEL": ("ShieldAbility", "AFTER_THIS_ENEMY_SPAWN",
                     [field("type", "string", "line"), field("color", "color", "None"), field("steps", "int", 2),
                      field("bonus", "float", 0), field("recipient", "string", "self")]),
        "RETROBOT": ("TimeStealAbility", "AFTER_THIS_ENEMY_SPAWN", [field("seconds", "int", 2)]),
        "WINGSPANNER": ("StunHeroAbility", "AFTER_THIS_ENEMY_ATTACK",
                        [field("turns", "int", 1), field("count", "int", 1), field("color", "color", "None")]),
        "DECIMATOR": ("MakeBombAbility", "INSTEAD_OF_ENEMY_ATTACK", []),
        "GREMILLION": ("HealEnemyAbility", "AFTER_THIS_ENEMY_ATTACK",
                       [field("target", "string", "any"), field("percent", "float", 0.2)]),
        "BLOODNAUGHT": ("DrainAbilityChargeAbility", "AFTER_THIS_ENEMY_ATTACK",
                        [field("count", "int", 1), field("color", "color", "None"),
                         field("drainPercent", "float", 0.5)]),
        "PLASMODO": ("DropRestrictionAbility", "AFTER_THIS_ENEMY_SPAWN",
                     [field("turns", "int", -1), field("color", "color", color)]),
        "VERDANT": ("TauntAbility", "AFTER_THIS_ENEMY_SPAWN", []),
    }
    # Plasmodo and Verdant show their status from uncommon on (the sixth level's lesson needs one).
    first_strength = 1 if species in ("PLASMODO", "VERDANT") else 2
    abilities = []
    if strength >= first_strength:
        name, trigger, fields = table[species]
        abilities.append({"className": name, "trigger": trigger, "charge": "C_10", "fields": fields})
    if boss:
        abilities.append({"className": "SummonEnemyAbility", "trigger": "AFTER_THIS_ENEMY_ATTACK",
                          "charge": "C_10", "fields": []})
    return abilities


def character(prefix, species, color, tier):
    _, rarity, cost, min_power, max_power, e_power, strength = tier
    hero_template, enemy_template, names, _, _ = SPECIES[species]
    boss = prefix == "8_EB_"
    name_index = TIERS.index(tier)
    record = {
        "id": prefix + species.lower() + "_" + COLOR_KEY[color],
        "displayName": names[name_index],
        "description": description(species, rarity, boss),
        "color": color,
        "template": hero_template,
        "enemyTemplate": "enemy_boss" if boss else enemy_template,
        "activeAbilities": [active_ability(species, strength, color)],
        "passiveAbilities": [a for a in [passive_ability(species, strength)] if a],
        "enemyAbilities": enemy_abilities(species, strength, color, boss),
        "cost": cost,
        "rarity": rarity,
        "species": species,
        "minPower": min_power,
        "maxPower": max_power,
        "ePower": e_power,
        # The battle portrait: the lower half in the hero's frame, the head above it, as wide as the frame.
        "cropHeight": 0.5,
        "cropXOffset": 0,
        "cropYOffset": 0,
        "cropScale": 0.48,
    }
    record.update(COLOR_BONUS[color])
    if boss:
        # Bosses are met, never won.
        record["exclude"] = True
    return record


def description(species, rarity, boss):
    what = {
        "SENTINEL": "shields the force field",
        "RETROBOT": "bends time to win extra seconds",
        "WINGSPANNER": "strikes every badbot at once",
        "DECIMATOR": "hits one badbot very hard",
        "GREMILLION": "repairs the force field",
        "BLOODNAUGHT": "thickens the force field",
        "PLASMODO": "recolours the board",
        "VERDANT": "freezes badbots in their tracks",
    }[species]
    if boss:
        return "A corrupted " + SPECIES_NAME[species] + " that calls for help."
    article = "An" if rarity[0] in "AEIOU" else "A"
    return article + " " + rarity.lower() + " " + SPECIES_NAME[species] + " that " + what + "."


def characters():
    records = []
    for tier in TIERS:
        prefix = tier[0]
        for species in SPECIES:
            _, _, _, epic_color, boss_color = SPECIES[species]
            if tier[1] == "EPIC":
                records.append(character(prefix, species, boss_color if prefix == "8_EB_" else epic_color, tier))
            else:
                for color in COLORS:
                    records.append(character(prefix, species, color, tier))
    templates = [{"id": k, "healthFactor": v[0], "damageFactor": v[1], "recoveryFactor": v[2]}
                 for k, v in HERO_TEMPLATES.items()]
    templates += [{"id": k, "healthFactor": v[0], "damageFactor": v[1], "recoveryFactor": 0, "cooldown": v[2]}
                  for k, v in ENEMY_TEMPLATES.items()]
    return {"templates": templates, "characters": records}


def bot(prefix, species, color):
    return prefix + species.lower() + "_" + COLOR_KEY[color]


def epic(prefix, species):
    _, _, _, epic_color, boss_color = SPECIES[species]
    return bot(prefix, species, boss_color if prefix == "8_EB_" else epic_color)


ORGAN_LOOKS = {
    "KIDNEY": (["Ltblue", "Green"], ["Red"]),
    "HEART": (["Red", "Purple"], ["Dkblue"]),
    "BRAIN": (["Purple", "Dkblue"], ["Green"]),
    "TOOTH": (["Ltblue", "Dkblue"], ["Purple"]),
    "EYEBALL": (["Green", "Red"], ["Ltblue"]),
    "LUNGS": (["Dkblue", "Ltblue"], ["Red", "Green"]),
}

BODIES = [
    ("Grandpa Joe", ["KIDNEY", "HEART", "BRAIN"]),
    ("Ms. Alvarez", ["TOOTH", "EYEBALL", "LUNGS"]),
    ("Little Timmy", ["HEART", "KIDNEY", "TOOTH"]),
    ("Coach Brody", ["LUNGS", "BRAIN", "EYEBALL"]),
    ("Professor Iyer", ["EYEBALL", "TOOTH", "HEART"]),
    ("Captain Moss", ["BRAIN", "LUNGS", "KIDNEY"]),
    ("President Vale", ["HEART", "EYEBALL", "BRAIN"]),
]
SPECIES_ORDER = ["SENTINEL", "RETROBOT", "GREMILLION", "VERDANT", "DECIMATOR", "WINGSPANNER", "PLASMODO",
                 "BLOODNAUGHT"]


def organ_families(body, organ):
    """Two species per organ; the pairs shift once every four organs so that families mix."""
    n = body * 3 + organ
    first = (2 * n + n // 4) % 8
    return [SPECIES_ORDER[first], SPECIES_ORDER[(first + 1) % 8]]


def organ_wanderers(body, organ, looks):
    """Six wanderers, unlocked two by two through the organ's levels: uncommon early, rare later."""
    primary, _ = looks
    n = body * 3 + organ
    wanderers = []
    for i in range(6):
        species = SPECIES_ORDER[(n + 1 + i) % 8]
        prefix = "3_UC1_" if body + (i // 2) < 3 else "6_EC_"
        wanderers.append(bot(prefix, species, primary[i % len(primary)]))
    return wanderers


def stars(body, organ, slot, num_waves, looks, families):
    n = body * 15 + organ * 5 + slot
    goals = [{"type": "WIN"}, {"type": "TURNS", "int1": 4 * num_waves + 2}]
    if n < 6:
        return goals
    kind = n % 7
    if kind == 0:
        goals.append({"type": "AVG_BONUS", "float1": 0.3})
    elif kind == 1:
        goals.append({"type": "MAINTAIN_HEALTH", "float1": 0.5})
    elif kind == 2:
        goals.append({"type": "TEAM_COST", "int1": 30 + 5 * body})
    elif kind == 3:
        goals.append({"type": "NO_ABILITIES"})
    elif kind == 4:
        goals.append({"type": "NO_LINK_REPAIR"})
    elif kind == 5:
        primary, _ = looks
        goals.append({"type": "LIMITED_COLORS", "color1": primary[0], "color2": primary[1]})
    else:
        goals.append({"type": "ONE_FAMILY", "species1": families[0]})
    return goals


def wave(index, enemies):
    entries = []
    for e in enemies:
        if isinstance(e, tuple):
            entry = {"id": e[0]}
            entry.update(e[1])
        else:
            entry = {"id": e}
        entries.append(entry)
    return {"wave": index, "enemies": entries}


def tutorial_levels():
    """The first six levels, fitted to their lessons (see the level scripts in game/tutorials)."""
    weak = {"healthDifficulty": 0.5}
    return [
        # Level 1: two weak badbots, one felled by each of the first two attacks, then a boss whose health
        # the lesson sets itself; the level's enemies never act until the lesson turns them on.
        {"numWaves": 2, "difficulty": 0.1, "waves": [
            wave(0, [("1_CC_sentinel_green", weak), ("1_CC_retrobot_red", weak)]),
            wave(1, ["3_UC1_sentinel_dkblue"])]},
        # Level 2: the first wave strikes the force field at once (the lesson gives it 6 health); the
        # second is fought with bonus time (40 health each).
        {"numWaves": 3, "difficulty": 0.6, "waves": [
            wave(0, ["1_CC_sentinel_red", "1_CC_retrobot_green"]),
            wave(1, ["1_CC_retrobot_ltblue", "1_CC_sentinel_purple"]),
            wave(2, ["1_CC_sentinel_green", "3_UC1_retrobot_red"])]},
        # Level 3: abilities and targeting; every wave after the first holds two badbots.
        {"numWaves": 3, "difficulty": 0.8, "waves": [
            wave(0, ["1_CC_retrobot_dkblue", "1_CC_sentinel_ltblue"]),
            wave(1, ["1_CC_sentinel_purple", "1_CC_retrobot_red"]),
            wave(2, ["1_CC_retrobot_green", "3_UC1_sentinel_red"])]},
        # Level 4: the reminder to use charged abilities on the last wave.
        {"numWaves": 3, "difficulty": 0.9, "waves": [
            wave(0, ["1_CC_sentinel_dkblue", "1_CC_retrobot_purple"]),
            wave(1, ["1_CC_retrobot_ltblue", "1_CC_sentinel_green", "1_CC_retrobot_red"]),
            wave(2, ["1_CC_sentinel_red", "3_UC1_retrobot_green"])]},
        # Level 5: heart links on a board of six rows by four columns; the organ's boss.
        {"numWaves": 3, "difficulty": 1.0, "waves": [
            wave(0, ["1_CC_retrobot_green", "1_CC_sentinel_red"]),
            wave(1, ["1_CC_sentinel_ltblue", "1_CC_retrobot_purple"]),
            wave(2, ["1_CC_retrobot_red", "6_EC_sentinel_ltblue", "1_CC_sentinel_green"])]},
        # Level 6: five links of one colour hit every badbot; the third wave brings a badbot with a status
        # ability, and every wave from the third on holds at least two.
        {"numWaves": 4, "difficulty": 1.0, "waves": [
            wave(0, ["1_CC_gremillion_red", "1_CC_verdant_purple"]),
            wave(1, ["1_CC_verdant_ltblue", "1_CC_gremillion_dkblue", "1_CC_verdant_red"]),
            wave(2, ["1_CC_gremillion_purple", "3_UC1_plasmodo_red"]),
            wave(3, ["1_CC_verdant_green", "3_UC1_gremillion_purple", "1_CC_gremillion_ltblue"])]},
    ]


def campaign_level(body, organ, slot, looks, families, wanderers):
    primary, _ = looks
    index = body * 15 + organ * 5 + slot
    level_id = "Level_%d_%d_%d" % (body + 1, organ + 1, slot + 1)
    record = {"id": level_id, "displayName": "%s %d" % (BODIES[body][1][organ].capitalize(), slot + 1)}
    if index < 6:
        shape = tutorial_levels()[index]
        record.update({k: v for k, v in shape.items() if k != "waves"})
        waves = shape["waves"]
    else:
        num_waves = min(3 + body // 2 + (1 if slot >= 3 else 0), 7)
        record["numWaves"] = num_waves
        record["difficulty"] = 1.1 if slot == 4 else 1.0
        boss_color = primary[(index + 1) % len(primary)]
        filler = bot("1_CC_", families[index % 2], primary[index % len(primary)])
        if slot == 4:
            # The organ's boss: an epic bot, or a corrupted boss in the last organ of a body.
            big = epic("8_EB_", families[0]) if organ == 2 else epic("7_EL_", families[1])
            boss_wave = [wanderers[4], big, wanderers[5]]
        else:
            boss_wave = [filler, wanderers[slot % 6] if body > 0 else bot("3_UC1_", families[1], boss_color)]
        waves = [wave(num_waves - 1, boss_wave)]
        if num_waves >= 5:
            # A scripted mid-level wave of the organ's families.
            mid = [bot("1_CC_", families[0], primary[0]), bot("1_CC_", families[1], primary[-1]),
                   bot("1_CC_", families[0], primary[-1])]
            waves.insert(0, wave(num_waves // 2, mid))
    if slot == 4:
        record["bossOrganStars"] = 3
    record["stars"] = stars(body, organ, slot, record["numWaves"], looks, families)
    record["waves"] = waves
    return record


def campaign():
    bodies = []
    for b, (name, organs) in enumerate(BODIES):
        organ_records = []
        for o, kind in enumerate(organs):
            looks = ORGAN_LOOKS[kind]
            families = organ_families(b, o)
            wanderers = organ_wanderers(b, o, looks)
            levels = [campaign_level(b, o, s, looks, families, wanderers) for s in range(5)]
            organ_records.append({"organ": kind, "families": families, "wanderers": wanderers, "levels": levels})
        bodies.append({"displayName": name, "bodyImage": "body_%d" % (b + 1), "organs": organ_records})
    return {"bodies": bodies}


def event_levels():
    events = []
    specs = [
        ("Event_Virus_Outbreak", "Virus Outbreak", [10, 25, 40], "LUNGS", ["Green", "Red"], ["Purple"],
         ["SENTINEL", "WINGSPANNER"], "PLASMODO"),
        ("Event_Cholesterol_Jam", "Cholesterol Jam", [20, 35, 55], "HEART", ["Red", "Dkblue"], ["Ltblue"],
         ["GREMILLION", "BLOODNAUGHT"], "DECIMATOR"),
        ("Event_Brain_Freeze", "Brain Freeze", [30, 50, 70], "BRAIN", ["Ltblue", "Purple"], ["Green"],
         ["VERDANT", "RETROBOT"], "WINGSPANNER"),
    ]
    for level_id, name, nums, organ, primary, secondary, fillers, boss_species in specs:
        wanderers = [bot("6_EC_", s, primary[i % 2]) for i, s in enumerate(fillers + [boss_species])]
        events.append({
            "id": level_id,
            "displayName": name,
            "numWaves": 5,
            "stars": [{"type": "WIN"}],
            "waves": [
                wave(4, [wanderers[0], bot("6_EC_", boss_species, primary[0]), wanderers[1]]),
                wave(6, [bot("6_EC_", fillers[0], primary[1]), bot("6_EC_", boss_species, primary[1])]),
                wave(8, [wanderers[2], epic("8_EB_", boss_species), wanderers[0]]),
            ],
            "eventLevelNums": nums,
            "eventPrimaryColors": primary,
            "eventSecondaryColors": secondary,
            "eventOrgan": organ,
            "eventFillers": [bot("1_CC_", s, "Ltblue") for s in fillers],
            "eventWanderers": wanderers,
        })
    return {"eventLevels": events}


def organ_types():
    return {"organTypes": [
        {"organ": kind, "primaryColors": looks[0], "secondaryColors": looks[1],
         "backgrounds": ["battleBackground_%s_%d" % (kind.lower(), i + 1) for i in range(3)],
         "healedImage": "organ_%s_healed" % kind.lower()}
        for kind, looks in ORGAN_LOOKS.items()]}


def achievements():
    def steps(text, thresholds, rewards):
        return [{"name": text, "threshold": t, "reward": r} for t, r in zip(thresholds, rewards)]

    coins = lambda n: {"type": "DONUT", "quantity": n}
    crystals = lambda n: {"type": "MEDICINE", "quantity": n}
    return {"achievements": [
        {"id": "CompleteLevels", "type": "COMPLETE_LEVEL",
         "steps": steps("Complete <threshold> more levels", [5, 15, 30, 60, 105],
                        [coins(200), crystals(5), coins(500), crystals(10),
                         {"type": "ANIMAL", "quantity": 1, "characterID": "7_EL_sentinel_dkblue"}])},
        {"id": "CollectNanobots", "type": "COLLECT_NANOBOTS",
         "steps": steps("Collect <threshold> nanobots", [5, 10, 20, 40],
                        [coins(150), coins(300), crystals(5), crystals(15)])},
        {"id": "UpgradeNanobots", "type": "UPGRADE_NANOBOTS",
         "steps": steps("Upgrade nanobots <threshold> times", [10, 50, 150, 400],
                        [{"type": "CARD", "quantity": 20, "species": "SENTINEL", "color": "Ltblue"},
                         coins(400), crystals(10), crystals(25)])},
        {"id": "WinEvents", "type": "WIN_EVENTS",
         "steps": steps("Win <threshold> events", [1, 5, 10], [crystals(5), crystals(10), crystals(20)])},
        {"id": "CollectStars", "type": "COLLECT_STARS",
         "steps": steps("Collect <threshold> stars", [10, 50, 150, 300],
                        [coins(200), crystals(5), coins(1000), crystals(20)])},
    ]}


COLOURS = ["ltblue", "green", "dkblue", "red", "purple"]
RARITIES = ["common", "uncommon", "rare", "epic"]
# The species whose spare parts carry two more layers.
LAYERED_SPECIES = {"DECIMATOR", "GREMILLION", "BLOODNAUGHT"}


def sprites():
    # Every key the game's screens ask the registry for, each on the drawing of the same name (the folder
    # sorts the resources; the name after it is the drawing's key).
    def entries(folder, keys, width):
        return [{"key": k, "sizes": [{"width": width, "sprite": folder + "/" + k}]} for k in keys]

    symbols = ["ltblue", "green", "dkblue", "red", "purple", "heart", "empty", "bomb", "slime", "blocker",
               "poison", "emptyTest"]
    items = ["donut", "medicine", "damage", "health", "recovery", "cost", "helpButton", "upgradeSmall", "delay",
             "shield", "crate", "check", "noMatch"] + ["smudge%d" % i for i in range(1, 6)]
    frames = [c + suffix for c in COLOURS for suffix in ("Frame", "FrameSm")] + \
        ["enemyHealthBarFill_" + c for c in COLOURS]
    badges = [prefix + r for prefix in ("smNumber_", "levelNumber_", "cameo_") for r in RARITIES]
    stars = [star + suffix for star in ("filledStar", "emptyStar") for suffix in ("", "Preview", "EndLevel")]
    spare_parts = [s.lower() + "_Icn%d" % layer for s in SPECIES for layer in (1, 2, 3)
                   if layer == 1 or s in LAYERED_SPECIES]
    ui = ["settingOn", "settingOff", "smallGreyButton", "smallBlueButton", "bossNode", "completedNode", "nextNode",
          "heroBoxBG", "missingBot"]
    story = ["Jail", "JailBars", "Bedroom"]
    bodies = ["body_%d" % (i + 1) for i in range(len(BODIES))]
    organs = ["organ_%s_healed" % k.lower() for k in ORGAN_LOOKS]
    return {
        "notFoundSprite": "UI/notFound",
        "lists": [
            {"name": "symbols", "sprites": entries("Symbols", symbols + [s + "Lit" for s in symbols], 128)},
            {"name": "icons", "sprites": entries("Icons", items, 96)},
            {"name": "frames", "sprites": entries("Frames", frames, 256)},
            {"name": "badges", "sprites": entries("Badges", badges, 96)},
            {"name": "stars", "sprites": entries("Stars", stars, 96)},
            {"name": "spareParts", "sprites": entries("SpareParts", spare_parts, 128)},
            {"name": "ui", "sprites": entries("UI", ui, 256)},
            {"name": "story", "sprites": entries("Backgrounds", story, 1080)},
            {"name": "bodies", "sprites": entries("Bodies", bodies, 512)},
            {"name": "organs", "sprites": entries("Organs", organs, 256)},
        ],
    }


EFFECT_CLIPS = ["clipHitEnemy", "clipHitWall", "clipBonusWord", "clipBonusMatch", "clipCrateFall",
                "clipActivateAbility", "clipMultiCrateFall", "clipMultiAttack1", "clipMultiAttack2",
                "clipMultiAttackRare", "clip2Link", "clip4Link", "clipArmShield", "clipEnemyActivateAbility",
                "clipGetStar", "clipOpenFullCrate", "clipLevelUp", "clipNewNanobot", "clipUpgradeNanobot",
                "clipWallRepair", "clipButton", "clipBadLink", "clipBreakShield", "clipAbilityCharged", "clipWin",
                "clipFanfare", "clipGears", "clipCrank", "clipExplosion", "clipWallBounce", "clipWarpJump",
                "clipWallDrop", "clipBossWave", "clipBonus", "clipOpenEmptyCrate", "clipGetLoot"]
QUIET_CLIPS = {"clipButton": 0.6, "clipBonusMatch": 0.7, "clipGears": 0.8, "clipCrank": 0.8}


def sounds():
    return {
        "clips": [{"field": c, "clip": c, "volume": QUIET_CLIPS.get(c, 0)} for c in EFFECT_CLIPS],
        "music": [{"clip": "music1", "volume": 0.5}, {"clip": "music2", "volume": 0.5}],
    }


def effects():
    return {
        "enemyHealEffectPrefab": "EnemyHealEffect",
        "enemyBombSmokePrefab": "EnemyBombSmoke",
        "enemyMagnetEffectPrefab": "EnemyMagnetEffect",
        "enemyStealTimeEffectPrefab": "EnemyStealTimeEffect",
    }


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "content")
    os.makedirs(out, exist_ok=True)
    files = {
        "characters.json": characters(),
        "campaign.json": campaign(),
        "events.json": event_levels(),
        "organs.json": organ_types(),
        "achievements.json": achievements(),
        "sprites.json": sprites(),
        "sounds.json": sounds(),
        "effects.json": effects(),
    }
    for name, content in files.items():
        with open(os.path.join(out, name), "w") as f:
            json.dump(content, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
