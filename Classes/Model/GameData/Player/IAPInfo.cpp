/*
 * Files products under their transaction ids and carries the two tables, the last discount and its
 * end date to and from a coder, with each product as a nested record.
 */
#include "Model/GameData/Player/IAPInfo.h"

using namespace engine;
using namespace zentar;

namespace {

void decodeProducts(const ZTCoder& coder, Dictionary& products, std::string_view key) {
    // Adds to whatever the table already holds; a missing key yields the empty fallback, so the
    // loop then does nothing.
    for (const auto& [transaction, value] : *coder.decodeDictionaryForKey(key, Dictionary::create())) {
        const auto* record = dynamic_cast<const ZTCoder*>(value.get());
        // An entry that was not saved as a coded record is passed over, and the rest still load.
        if (!record) continue;
        IAPProduct* product = IAPProduct::create();
        product->initWithCoder(*record);
        products.set(transaction, product);
    }
}

}  // namespace

void IAPInfo::add(Dictionary& products, IAPProduct* product) {
    if (!transactionOf(product).empty()) products.set(transactionOf(product), product);
}

void IAPInfo::encodeWithCoder(ZTCoder& coder) const {
    if (!m_readyForVerifyProducts.empty())
        coder.encodeDictionaryForKey(&m_readyForVerifyProducts, "readyForVerifyProducts");
    if (!m_purchasedProducts.empty()) coder.encodeDictionaryForKey(&m_purchasedProducts, "purchasedProducts");
    if (m_lastEndDiscountDate) coder.encodeObjectForKey(&*m_lastEndDiscountDate, "lastEndDiscountDate");
    coder.encodeIntForKey(m_lastDiscount, "lastDiscount");
}

void IAPInfo::initWithCoder(const ZTCoder& coder) {
    decodeProducts(coder, m_readyForVerifyProducts, "readyForVerifyProducts");
    decodeProducts(coder, m_purchasedProducts, "purchasedProducts");
    // A missing date decodes to null, which decodeRecord turns into an empty optional, so an
    // earlier date does not survive.
    m_lastEndDiscountDate = decodeRecord<ZTDate>(coder.decodeObjectForKey("lastEndDiscountDate"));
    m_lastDiscount = static_cast<ZTIAPDiscount>(coder.decodeIntForKey("lastDiscount"));
}
