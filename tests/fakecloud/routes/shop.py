"""The web store's price service on the "shop" host.

    GET /api/variants?shopify_domain=<store domain>&skus[]=<SKU,SKU,...>
        -> a JSON array of variants: "title", "sku", "price" (text), "handle", "shopify_id"
           (a 14-digit number), "shopify_sale_status" (a number, 1 sold out)
    GET /api/coupons/by_skus?shopify_domain=<store domain>&skus[]=<SKU,SKU,...>
        -> a JSON object with one member per SKU that has coupons, each an array of coupons:
           "product_title", "sku", "variant_price", "handle", "value" (text, negative),
           "value_type" ("percentage" or a fixed amount)

Only the SKUs asked for are answered; a request without a store domain gets 400. The catalogue
holds the nine SKUs of the built-in solutions.

Control: {"op": "shop.variant", "variant": {...}} adds or replaces a variant by its "sku";
{"op": "shop.coupons", "sku": ..., "coupons": [...]} sets a SKU's coupons ([] removes them).
"""

import copy

from . import Reply

_PRICES = {"A5104011": "99.99", "A5110011": "129.99", "A5114041": "199.99",
           "A5116011": "159.99", "A5230011": "129.99", "A5240011": "89.99",
           "A5244011": "599.99", "A6150032": "149.99", "A6152012": "179.99"}


def _default_variants():
    variants = {}
    for index, (sku, price) in enumerate(sorted(_PRICES.items())):
        variants[sku] = {"title": "Helmix " + sku, "sku": sku, "price": price,
                         "handle": "helmix-" + sku.lower(), "shopify_id": 40123456789000 + index,
                         "shopify_sale_status": 1 if sku == "A5116011" else 0}
    return variants


def _default_coupons():
    return {
        "A5230011": [{"product_title": "Helmix A5230011", "sku": "A5230011",
                      "variant_price": "129.99", "handle": "helmix-a5230011", "value": "-15.0",
                      "value_type": "percentage"}],
        "A6150032": [{"product_title": "Helmix A6150032", "sku": "A6150032",
                      "variant_price": "149.99", "handle": "helmix-a6150032", "value": "-10.5",
                      "value_type": "fixed_amount"}],
    }


_variants = _default_variants()
_coupons = _default_coupons()


def _asked(request):
    """The SKUs asked for, or a refusing reply."""
    if not request.query.get("shopify_domain", [""])[0]:
        return None, Reply.json({"error": "shopify_domain missing"}, 400)
    skus = []
    for value in request.query.get("skus[]", []):
        skus.extend(sku for sku in value.split(",") if sku)
    return skus, None


def _get_variants(request, match):
    skus, refused = _asked(request)
    if refused:
        return refused
    return Reply.json([copy.deepcopy(_variants[sku]) for sku in skus if sku in _variants])


def _get_coupons(request, match):
    skus, refused = _asked(request)
    if refused:
        return refused
    return Reply.json({sku: copy.deepcopy(_coupons[sku]) for sku in skus if _coupons.get(sku)})


def _control_variant(command):
    variant = command["variant"]
    _variants[variant["sku"]] = variant
    return {}


def _control_coupons(command):
    _coupons[command["sku"]] = list(command.get("coupons", []))
    return {}


def _clear():
    _variants.clear()
    _variants.update(_default_variants())
    _coupons.clear()
    _coupons.update(_default_coupons())


def register(routes):
    routes.add("GET", r"/api/variants", _get_variants, hosts=("shop",))
    routes.add("GET", r"/api/coupons/by_skus", _get_coupons, hosts=("shop",))
    routes.control("shop.variant", _control_variant)
    routes.control("shop.coupons", _control_coupons)
    routes.on_clear(_clear)
