#pragma once
// The order record of the payment pipeline's wire form with the payment services. Nothing in the
// client fills or reads it; it is kept with the pipeline for the services that speak it.
#include <string>

namespace Norvane {

struct OrderInfo {
    std::string payback_url;
    float price = 0;
    bool is_product = false;
    int ch_id = 0;
    std::string product_name;
    std::string product_desc;
    std::string open_id;
    std::string tran_id;
    std::string product_id;
    std::string real_ip;
    int uid = 0;
    std::string game_code_name;
    std::string currency;
    std::string imei;
    int pay_method = 0;
    std::string pay_type;
};

}  // namespace Norvane
