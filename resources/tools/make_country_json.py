#!/usr/bin/python3
"""Writes resources/Resource/country.json, the country list of the region picker.

The list holds 180 regions: the member states of the United Nations without the sixteen
smallest by population, plus Hong Kong, Macao and Taiwan. Each entry takes its data from Debian:
  abbr     ISO 3166-1 alpha-2 code (iso-codes)
  english  the common English name, else the ISO name (iso-codes)
  chinese  the simplified Chinese name (iso-codes translations, zh_CN)
  code     the telephone country code (python3-phonenumbers)
  spell    the Chinese name in toneless pinyin, lower case, without spaces (ICU Han-Latin,
           python3-icu)
The file is stored as the program reads it: a JSON object with one member named "" whose value
is the array, entries sorted by English name, every double quote escaped by a backslash.

Run: resources/tools/make_country_json.py [output]
"""
import gettext
import json
import os
import sys

import icu
import phonenumbers

UN_MEMBERS = """
AF AL DZ AD AO AG AR AM AU AT AZ BS BH BD BB BY BE BZ BJ BT BO BA BW BR BN BG BF BI CV KH CM CA
CF TD CL CN CO KM CG CD CR CI HR CU CY CZ KP DK DJ DM DO EC EG SV GQ ER EE SZ ET FJ FI FR GA GM
GE DE GH GR GD GT GN GW GY HT HN HU IS IN ID IR IQ IE IL IT JM JP JO KZ KE KI KW KG LA LV LB LS
LR LY LI LT LU MG MW MY MV ML MT MH MR MU MX FM MD MC MN ME MA MZ MM NA NR NP NL NZ NI NE NG MK
NO OM PK PW PA PG PY PE PH PL PT QA KR RO RU RW KN LC VC WS SM ST SA SN RS SC SL SG SK SI SB SO
ZA SS ES LK SD SR SE CH SY TJ TZ TH TL TG TO TT TN TR TM TV UG UA AE GB US UY UZ VU VE VN YE ZM
ZW
""".split()
SMALLEST = "TV NR PW SM MC LI MH KN DM AD AG SC TO FM VC GD".split()
ADDED = "HK MO TW".split()

ISO_JSON = "/usr/share/iso-codes/json/iso_3166-1.json"
LOCALE_DIR = "/usr/share/locale"


def main():
    assert len(set(UN_MEMBERS)) == 193, len(set(UN_MEMBERS))
    wanted = (set(UN_MEMBERS) - set(SMALLEST)) | set(ADDED)
    assert len(wanted) == 180, len(wanted)

    with open(ISO_JSON, encoding="utf-8") as f:
        iso = {entry["alpha_2"]: entry for entry in json.load(f)["3166-1"]}
    chinese = gettext.translation("iso_3166-1", LOCALE_DIR, ["zh_CN"])
    pinyin = icu.Transliterator.createInstance("Han-Latin; Latin-ASCII")

    entries = []
    for abbr in sorted(wanted):
        entry = iso[abbr]
        english = entry.get("common_name", entry["name"])
        # The translation of the common name where there is one, else of the ISO name.
        zh = chinese.gettext(english)
        if zh == english:
            zh = chinese.gettext(entry["name"])
        code = phonenumbers.country_code_for_region(abbr)
        assert code, abbr
        spell = pinyin.transliterate(zh).replace(" ", "").replace("'", "").lower()
        entries.append({"abbr": abbr, "chinese": zh, "code": str(code), "english": english, "spell": spell})
    entries.sort(key=lambda e: e["english"])

    text = json.dumps({"": entries}, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
    assert "\\" not in text
    text = text.replace('"', '\\"')

    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "Resource", "country.json")
    with open(output + ".tmp", "w", encoding="utf-8") as f:
        f.write(text + "\n")
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    main()
