PEER = "NewZealand"
# ZOL's ISO regions to the peer's provinces; the regions the peer has none for get the country's days.
PROVINCES = {"AUK": "AUK", "BOP": "AUK", "GIS": "AUK", "WKO": "AUK", "NTL": "NTL", "WGN": "WGN", "NSN": "NSN",
             "TAS": "NSN", "TKI": "TKI", "OTA": "OTA", "STL": "STL", "HKB": "HKB", "MBH": "MBH", "CIT": "CIT",
             "WTC": "WTL", "CAN": "CAN"}


def peer_args(subdivision):
    return {"prov": PROVINCES.get(subdivision)}


DIFFERENCES = [
    ("NZ*", "zol", "Matariki|Queen Elizabeth II Memorial Day", (2022, None),
     "holidays since 2022, after the peer's version"),
    ("NZ-CAN", "peer", "Canterbury Anniversary Day", None,
     "kept in North and Central Canterbury alone: South Canterbury keeps another day"),
    ("NZ-WTC", "zol", "Westland Anniversary Day", (2005, 2005), "the Monday nearest 1 December"),
    ("NZ-WTC", "peer", "Westland Anniversary Day", (2005, 2005), "the peer moves 2005's by hand, without a source"),
]
